#include "src/minigames/rewards/MysteryRewardPopUpController.h"

#include "src/minigames/MiniGameHost.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <utility>

namespace game {

void MysteryRewardPopUpController::Show(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData, MysteryGamePlay* gamePlay) {
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* popUp = parent ? engine::Resources::Instantiate(POPUP_PATH, parent) : nullptr;
    auto* controller = popUp ? popUp->GetComponent<MysteryRewardPopUpController>() : nullptr;
    if (!controller) {
        if (gamePlay) gamePlay->Quit();
        return;
    }
    controller->SetData(std::move(rewards), std::move(claimCardsData), gamePlay);
}

void MysteryRewardPopUpController::SetData(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData,
                                           MysteryGamePlay* gamePlay) {
    rewardsList = std::move(rewards);
    claimedCardsList = std::move(claimCardsData);
    _gamePlay = engine::Ref<MysteryGamePlay>(gamePlay);
    // An empty claim ends the sequence at once, as kick-tac-toe's does.
    if (rewardsList.empty()) return Finish();
    CreateRewardPopUp(0);
}

void MysteryRewardPopUpController::CreateRewardPopUp(int index) {
    _shown = index;
    if (!view) return Finish();
    const bool isLast = index + 1 >= static_cast<int>(rewardsList.size());
    view->SetData(rewardsList[static_cast<std::size_t>(index)], claimedCardsList,
                  [self = engine::Ref<MysteryRewardPopUpController>(this)](int shown, int hours) {
                      if (self) self->ButtonCallBack(shown, hours);
                  },
                  index, isLast);
}

void MysteryRewardPopUpController::ButtonCallBack(int index, int hours) {
    if (hours > 0) vipHours += hours;
    if (index + 1 < static_cast<int>(rewardsList.size())) return CreateRewardPopUp(index + 1);
    _shown = static_cast<int>(rewardsList.size());
    Finish();
}

void MysteryRewardPopUpController::CreateVIPAlert() {
    MiniGameHost::EnableVIP(vipHours * 3600);
    vipHours = 0;
}

void MysteryRewardPopUpController::Finish() {
    if (_finished) return;
    _finished = true;
    CreateVIPAlert();
    const engine::Ref<MysteryGamePlay> gamePlay = _gamePlay;
    engine::Destroy(gameObject());
    if (gamePlay) gamePlay->Quit();
}

void MysteryRewardPopUpController::OnDestroy() {
    if (_finished) return;
    // The screen went midway: what the pop-ups had yet to credit is credited now.
    for (int i = std::max(_shown, 0); i < static_cast<int>(rewardsList.size()); ++i) {
        const MysteryBasket& reward = rewardsList[static_cast<std::size_t>(i)];
        const bool credited = i == _shown && view && view->CoinStepDone();
        if (reward.RewardType() == CommonRewardType::Coins && !credited)
            MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, reward.cnt, "Mystery Box", false);
        if (reward.RewardType() == CommonRewardType::VIP) vipHours += reward.cnt;
    }
    _finished = true;
    CreateVIPAlert();
}

}  // namespace game
