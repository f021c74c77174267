#pragma once

#include "src/packwars/battle/BattleEnums.h"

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

// The running battle (the battle tab): both players, the round markers, the two slots, the
// parameter cells, the confirm action and the hand. It decides nothing: it draws the match
// and hands the user's taps to it.
class RunningViewPanel : public engine::Behaviour {
public:
    static constexpr int HAND_SIZE = 5;
    static constexpr int PARAMETERS = 5;

    void Refresh();
    void OnHandTapped(int index);
    void OnParameterTapped(ECardParameter parameter);
    void OnConfirmTapped();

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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void DrawMarkers();
    void DrawParameters();
    void DrawHand();

    engine::Subscription _changed;
    int _shownSeconds = -1;
    std::size_t _roundsShown = 0;
};

}  // namespace game
