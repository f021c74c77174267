#pragma once

#include "src/minigames/mysterybox/MysteryRecords.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class MysteryGamePlay;
class MysteryRewardPopUpView;

// Shows the rewards of a mystery-box claim one pop-up at a time, then switches won VIP on and
// ends the game. What the server granted is applied even when the screen goes midway.
class MysteryRewardPopUpController : public engine::Behaviour {
public:
    static constexpr char POPUP_PATH[] = "Prefabs/MysteryBox/MysteryRewardPopUp";

    // The pop-up under the top canvas, showing reward 0; the game ends at once without one.
    static void Show(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData, MysteryGamePlay* gamePlay);

    void SetData(std::vector<MysteryBasket> rewards, std::vector<Card> claimCardsData, MysteryGamePlay* gamePlay);
    void CreateRewardPopUp(int index);
    void ButtonCallBack(int index, int vipHours);
    void CreateVIPAlert();

    std::vector<MysteryBasket> rewardsList;
    std::vector<Card> claimedCardsList;
    int vipHours = 0;
    engine::Ref<MysteryRewardPopUpView> view;  // set by the template

protected:
    void OnDestroy() override;

private:
    void Finish();
    engine::Ref<MysteryGamePlay> _gamePlay;
    int _shown = -1;
    bool _finished = false;
};

}  // namespace game
