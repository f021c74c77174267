#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"
#include "src/minigames/rewards/RewardPopUpSequence.h"

#include "engine/core/Ref.h"

#include <vector>

namespace game {

class MysteryGamePlay;

// Shows the rewards of a mystery-box claim one pop-up at a time, then switches won VIP on and
// ends the game.
class MysteryRewardPopUpController : public RewardPopUpSequence {
public:
    static constexpr char POPUP_PATH[] = "Prefabs/MysteryBox/MysteryRewardPopUp";

    // The pop-up under the top canvas, showing reward 0; the game ends at once without one.
    static void Show(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData, MysteryGamePlay* gamePlay);

    void SetData(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData, MysteryGamePlay* gamePlay);

    std::vector<MysteryBasket> rewardsList;

protected:
    std::size_t RewardCount() const override { return rewardsList.size(); }
    const BaseReward& RewardAt(std::size_t index) const override { return rewardsList[index]; }
    const char* CoinSource() const override { return "Mystery Box"; }
    void EndSequence() override;

private:
    engine::Ref<MysteryGamePlay> _gamePlay;
};

}  // namespace game
