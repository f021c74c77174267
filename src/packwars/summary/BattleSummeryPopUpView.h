#pragma once

#include "src/packwars/battle/WarDetails.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BattleCardPicture;

// The battle summary pop-up: the result, the rounds won and drawn, the rounds lost, and the
// ways back (close) and into another battle.
class BattleSummeryPopUpView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Views/BattlePopUp";
    static constexpr const char* CARD_CELL_PATH = "Prefabs/PackWars/BattleSummeryCardCell";
    static constexpr const char* DRAW_CELL_PATH = "Prefabs/PackWars/BattleSummeryDrawCell";
    static constexpr engine::Vector2 allRoundsLostOrWonSize = {940, 785};

    // Opens the pop-up over the screen that holds from.
    static BattleSummeryPopUpView* Open(engine::GameObject& from, const WarDetails& rounds, bool canPlayAgain);
    void Load(const WarDetails& rounds, bool canPlayAgain);
    void OnBattleAgainButtonAction();
    void OnCloseButton();

    // Set by the template.
    engine::Ref<engine::GameObject> panelTrans, userCardsContent, opponentCardsContent, userCardsTrans,
        opponentCardsTrans, battleAgainObject;
    engine::Ref<engine::Text> titleText, wonRoundsText, lostRoundsText;
    WarDetails warDetails;
};

// A round's tile: both sides' cards, parameters, values and totals, and the won or lost sign.
class BattleSummeryCardCell : public engine::Behaviour {
public:
    void Load(const TurnDetails& round);

    // Set by the template.
    engine::Ref<engine::Text> playerFirstSkillText, playerSecondSkillText, playerfirstSkillValueText,
        playerSecondSkillValueText, playerTotalValueText, opponentFirstSkillText, opponentSecondSkillText,
        opponentFirstSkillValueText, opponentSecondSkillValueText, opponentTotalValueText;
    engine::Ref<engine::GameObject> wonSymbolObject, lostSymbolObject;
    engine::Ref<BattleCardPicture> playerCard, opponentCard;  // a draw's tile shows the user's card only
    TurnDetails cardDetails;
};

}  // namespace game
