/*
 * Puts a claim's rewards on screen as a pop-up sequence and hands control back to the panel
 * through RewardClaimDoneListener, whether the sequence ran to its end or no pop-up could be made.
 */
#include "src/minigames/kicktactoe/TicTacToeRewardPopUpController.h"

#include "src/minigames/MiniGameHost.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"

#include "engine/resources/Resources.h"

#include <utility>

namespace game {

void TicTacToeRewardPopUpController::Show(MiniGamesPanel* panel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData) {
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* popUp = parent ? engine::Resources::Instantiate(POPUP_PATH, parent) : nullptr;
    auto* controller = popUp ? popUp->GetComponent<TicTacToeRewardPopUpController>() : nullptr;
    if (!controller) {
        // Without this call the panel would stay in its Progress state and not ask for the next
        // game.
        if (panel) panel->RewardClaimDoneListener();
        return;
    }
    controller->SetData(panel, std::move(rewards), std::move(claimCardsData));
}

void TicTacToeRewardPopUpController::SetData(MiniGamesPanel* panel, std::vector<TicTacToeBasket> rewards,
                                             std::vector<Card> claimCardsData) {
    // Both lists must be in place before Begin, since the sequence reads rewardsList through
    // RewardCount and RewardAt.
    rewardsList = std::move(rewards);
    claimedCardsList = std::move(claimCardsData);
    miniGamesPanel = engine::Ref<MiniGamesPanel>(panel);
    if (view) view->game = MiniGame::KickTacToe;
    Begin();
}

void TicTacToeRewardPopUpController::EndSequence() {
    if (miniGamesPanel) miniGamesPanel->RewardClaimDoneListener();
    CreateVIPAlert();
}

}  // namespace game
