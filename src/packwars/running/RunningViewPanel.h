#pragma once

#include "src/packwars/battle/BattleEnums.h"
#include "src/packwars/match/BattleMatch.h"
#include "src/packwars/running/RunningPanelRules.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BattleCardPicture;
class BattleSounds;
class PackwarGameController;
class PlayerPicture;

// The running battle (the battle tab): both players with their pictures, turn headers and bars,
// the round markers, the turn timer, the two slots with their glows, the parameter cells, the
// confirm action and the hand. It decides nothing: it draws the match and hands the user's
// taps to it. Back from the background during a battle against a person, it leaves the battle.
class RunningViewPanel : public engine::Behaviour {
public:
    static constexpr int HAND_SIZE = static_cast<int>(running_panel::HAND_TILES);
    static constexpr int PARAMETERS = 5;
    static constexpr float HAND_STEP = 205;  // between the hand's tiles

    void Refresh();
    // A tile of the hand, by its index in handTiles.
    void OnHandTapped(int tile);
    void OnParameterTapped(ECardParameter parameter);
    void OnConfirmTapped();

    // -- the turn (RunningViewPanelTurn.cpp)
    void SetPositionForHeader(bool myTurn);
    void ResetPositionForHeader();
    void SetBarsColor(bool myTurn);
    void UpdateTimerPosition(bool myTurn);

    // Set by the template.
    engine::Ref<PackwarGameController> gameController;
    engine::Ref<BattleSounds> sounds;
    engine::Ref<engine::Text> userName, opponentName, infoText, matchMakingInfoText, timeText, roundStatusText;
    engine::Ref<engine::Image> roundStatusImage;
    engine::Ref<engine::Text> playerCardNameText, opponentCardNameText, leftCardTotalText, rightCardTotalText;
    engine::Ref<BattleCardPicture> userPlaceHolderCardImage, opponentPlaceHolderCardImage;
    std::array<engine::Ref<engine::Image>, 5> userMarkers, opponentMarkers;
    std::array<engine::Ref<engine::Button>, PARAMETERS> parameterCells;
    std::array<engine::Ref<engine::Text>, PARAMETERS> parameterTexts;
    engine::Ref<engine::Button> confirmLockButton;
    engine::Ref<engine::GameObject> vsBadge;  // pops when a round is scored
    std::array<engine::Ref<engine::Button>, HAND_SIZE> handTiles;
    std::array<engine::Ref<engine::Text>, HAND_SIZE> handTexts;
    std::array<engine::Ref<BattleCardPicture>, HAND_SIZE> handPictures;
    engine::Ref<PlayerPicture> playerProfileImage, opponentProfileImage;
    engine::Ref<engine::GameObject> playerHeader, opponentHeader;
    std::array<engine::Ref<engine::Image>, 2> userBars, opponentBars;
    engine::Ref<engine::GameObject> LoadingTimer;  // its child "TimerPoint" is the pointer
    engine::Ref<engine::GameObject> timerPoint;
    engine::Ref<engine::Image> timeColorImage;
    engine::Ref<engine::GameObject> userCardGlow, opponentCardGlow;
    float resetPos = 0;  // a header's height off turn

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawMarkers();
    void DrawParameters();
    void DrawHand();
    void DrawPlayers(const BattleMatch& match);
    void FollowTurn(const BattleMatch& match);
    void DrawTimer(const BattleMatch& match);
    void OnResume();

    engine::Subscription _changed;
    engine::Subscription _pause;
    int _turnShown = 0;  // the header side drawn: BattleMatch::TurnSide as a number
    int _shownSeconds = -1;
    std::size_t _roundsShown = 0;
    std::array<std::string, running_panel::HAND_TILES> _tileCards;  // the card each hand tile keeps
};

}  // namespace game
