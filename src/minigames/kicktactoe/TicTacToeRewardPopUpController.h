#pragma once

#include "src/minigames/rewards/RewardPopUpSequence.h"

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class MiniGamesPanel;

// Shows the rewards of a kick-tac-toe claim one pop-up at a time, tells the screen when the
// last is done and switches won VIP on.
class TicTacToeRewardPopUpController : public RewardPopUpSequence {
public:
    static constexpr char POPUP_PATH[] = "Prefabs/MiniGames/MiniGameRewardPopUp";

    // The pop-up under the top canvas, showing reward 0; the screen is told at once without one.
    static void Show(MiniGamesPanel* miniGamesPanel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData);

    void SetData(MiniGamesPanel* miniGamesPanel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData);

    std::vector<TicTacToeBasket> rewardsList;

protected:
    std::size_t RewardCount() const override { return rewardsList.size(); }
    const BaseReward& RewardAt(std::size_t index) const override { return rewardsList[index]; }
    const char* CoinSource() const override { return "KTT"; }
    void EndSequence() override;

private:
    engine::Ref<MiniGamesPanel> miniGamesPanel;
};

}  // namespace game
