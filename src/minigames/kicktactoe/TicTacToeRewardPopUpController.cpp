#include "src/minigames/kicktactoe/TicTacToeRewardPopUpController.h"

#include "src/minigames/MiniGameHost.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <utility>

namespace game {

void TicTacToeRewardPopUpController::Show(MiniGamesPanel* panel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData) {
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* popUp = parent ? engine::Resources::Instantiate(POPUP_PATH, parent) : nullptr;
    auto* controller = popUp ? popUp->GetComponent<TicTacToeRewardPopUpController>() : nullptr;
    if (!controller) {
        if (panel) panel->RewardClaimDoneListener();
        return;
    }
    controller->SetData(panel, std::move(rewards), std::move(claimCardsData));
}

void TicTacToeRewardPopUpController::SetData(MiniGamesPanel* panel, std::vector<TicTacToeBasket> rewards,
                                             std::vector<Card> claimCardsData) {
    rewardsList = std::move(rewards);
    claimedCardsList = std::move(claimCardsData);
    miniGamesPanel = engine::Ref<MiniGamesPanel>(panel);
    if (view) view->game = MiniGame::KickTacToe;
    CreateRewardPopUp(0);
}

void TicTacToeRewardPopUpController::CreateRewardPopUp(int index) {
    _shown = index;
    // An empty claim ends the sequence at once.
    if (!view || index >= static_cast<int>(rewardsList.size())) return Finish();
    const bool isLast = index + 1 >= static_cast<int>(rewardsList.size());
    view->SetData(rewardsList[static_cast<std::size_t>(index)], claimedCardsList,
                  [self = engine::Ref<TicTacToeRewardPopUpController>(this)](int shown, int hours) {
                      if (self) self->ButtonCallBack(shown, hours);
                  },
                  index, isLast);
}

void TicTacToeRewardPopUpController::ButtonCallBack(int index, int hours) {
    if (hours > 0) vipHours += hours;
    if (index + 1 < static_cast<int>(rewardsList.size())) return CreateRewardPopUp(index + 1);
    _shown = static_cast<int>(rewardsList.size());
    Finish();
}

void TicTacToeRewardPopUpController::CreateVIPAlert() {
    MiniGameHost::EnableVIP(vipHours * 3600);
    vipHours = 0;
}

void TicTacToeRewardPopUpController::Finish() {
    if (_finished) return;
    _finished = true;
    const engine::Ref<MiniGamesPanel> panel = miniGamesPanel;
    if (panel) panel->RewardClaimDoneListener();
    engine::Destroy(gameObject());
    if (vipHours > 0) CreateVIPAlert();
}

void TicTacToeRewardPopUpController::OnDestroy() {
    if (_finished) return;
    // The screen went midway: what the pop-ups had yet to credit is credited now.
    for (int i = std::max(_shown, 0); i < static_cast<int>(rewardsList.size()); ++i) {
        const TicTacToeBasket& reward = rewardsList[static_cast<std::size_t>(i)];
        const bool credited = i == _shown && view && view->CoinStepDone();
        if (reward.RewardType() == CommonRewardType::Coins && !credited)
            MiniGameHost::AddLocalUserScore(CommonRewardType::Coins, reward.cnt, "KTT", false);
        if (reward.RewardType() == CommonRewardType::VIP) vipHours += reward.cnt;
    }
    _finished = true;
    if (vipHours > 0) CreateVIPAlert();
}

}  // namespace game
