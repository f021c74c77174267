#pragma once

#include "src/model/Card.h"
#include "src/model/Reward.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class MiniGamesPanel;
class MysteryRewardPopUpView;

// Shows the rewards of a kick-tac-toe claim one pop-up at a time, tells the screen when the
// last is done and switches won VIP on. What the server granted is applied even when the
// screen goes midway.
class TicTacToeRewardPopUpController : public engine::Behaviour {
public:
    static constexpr char POPUP_PATH[] = "Prefabs/MiniGames/MiniGameRewardPopUp";

    // The pop-up under the top canvas, showing reward 0; the screen is told at once without one.
    static void Show(MiniGamesPanel* miniGamesPanel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData);

    void SetData(MiniGamesPanel* miniGamesPanel, std::vector<TicTacToeBasket> rewards, std::vector<Card> claimCardsData);
    void CreateRewardPopUp(int index);
    void ButtonCallBack(int index, int vipHours);
    void CreateVIPAlert();

    std::vector<TicTacToeBasket> rewardsList;
    std::vector<Card> claimedCardsList;
    int vipHours = 0;
    engine::Ref<MysteryRewardPopUpView> view;  // set by the template

protected:
    void OnDestroy() override;

private:
    void Finish();
    engine::Ref<MiniGamesPanel> miniGamesPanel;
    int _shown = -1;
    bool _finished = false;
};

}  // namespace game
