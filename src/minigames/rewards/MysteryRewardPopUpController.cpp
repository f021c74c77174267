/*
 * Opens the mystery-box reward pop-up, hands it the claim and lets the inherited sequence step
 * through the rewards. If the pop-up can't be made the game is quit at once, otherwise EndSequence
 * quits it.
 */
#include "src/minigames/rewards/MysteryRewardPopUpController.h"

#include "src/minigames/MiniGameHost.h"
#include "src/minigames/mysterybox/MysteryGamePlay.h"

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
    // Must come last: Begin shows reward 0 straight away, and with an empty list it runs through
    // to EndSequence, which needs _gamePlay.
    Begin();
}

void MysteryRewardPopUpController::EndSequence() {
    CreateVIPAlert();
    if (_gamePlay) _gamePlay->Quit();
}

}  // namespace game
