/*
 * Opens and fills the pop-up that ends a battle. Open instantiates the template on the top canvas
 * and hands the round log to Load, which makes one tile a round, arranges the lost and the other
 * rounds in two groups and reports the result to analytics. Each tile fills itself from its own
 * round. Both buttons destroy the pop-up and pass control to the PackwarsViewController.
 */
#include "src/packwars/summary/BattleSummeryPopUpView.h"

#include "src/packwars/PackwarsUi.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/cards/BattleCardPicture.h"
#include "src/packwars/landing/ScreenPlaces.h"
#include "src/packwars/summary/BattleSummaryRules.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

using pwui::Say;
using pwui::Show;


// The result as analytics gets it. It makes the same comparison as battlesummary::Title, so the
// two must change together; equal counts, 0 to 0 included, give Draw.
std::string StatusText(const WarDetails& rounds) {
    if (rounds.winRounds > rounds.lostRounds) return "Won";
    if (rounds.lostRounds > rounds.winRounds) return "Lost";
    return "Draw";
}

}  // namespace

// Returns null when the canvas, the pop-up or its view component is not found. Otherwise the view
// is already loaded when the caller gets it.
BattleSummeryPopUpView* BattleSummeryPopUpView::Open(engine::GameObject& from, const WarDetails& rounds, bool canPlayAgain) {
    engine::GameObject* parent = packwars_places::TopCanvas(from);
    engine::GameObject* popUp = parent ? packwars_places::Open(TEMPLATE_PATH, *parent) : nullptr;
    BattleSummeryPopUpView* view = popUp ? popUp->GetComponent<BattleSummeryPopUpView>() : nullptr;
    if (view) view->Load(rounds, canPlayAgain);
    return view;
}

// Meant to run once for each pop-up: it adds tiles without removing earlier ones and fires the
// analytics events every time.
void BattleSummeryPopUpView::Load(const WarDetails& rounds, bool canPlayAgain) {
    warDetails = rounds;
    if (battleAgainObject) battleAgainObject->SetActive(canPlayAgain);
    Say(titleText, battlesummary::Title(rounds));
    bool anyLost = false, anyWonOrDrawn = false;
    for (const TurnDetails& round : rounds.rounds) {
        // Draws go with the won rounds but use their own tile. Two won, one drawn and one lost
        // round make three tiles in the user's list and one in the opponent's.
        const bool lost = round.gameStatus == EBattleStatus::Loss;
        (lost ? anyLost : anyWonOrDrawn) = true;
        const engine::Ref<engine::GameObject>& content = lost ? opponentCardsContent : userCardsContent;
        if (!content) continue;
        const bool draw = round.gameStatus == EBattleStatus::Draw;
        engine::GameObject* tile = engine::Resources::Instantiate(draw ? DRAW_CELL_PATH : CARD_CELL_PATH, content.get());
        if (auto* cell = tile ? tile->GetComponent<BattleSummeryCardCell>() : nullptr) cell->Load(round);
    }
    if (opponentCardsTrans) opponentCardsTrans->SetActive(anyLost);
    if (userCardsTrans) userCardsTrans->SetActive(anyWonOrDrawn);
    // With one group or none the panel takes the fixed size, and below a single group moves to the
    // anchor's origin. An empty log hides both groups and ends in the last branch.
    if ((!anyLost || !anyWonOrDrawn) && panelTrans) panelTrans->transform().SetSizeDelta(allRoundsLostOrWonSize);
    if (anyLost && anyWonOrDrawn) {
        Say(lostRoundsText, battlesummary::RoundsText(rounds.lostRounds));
        Say(wonRoundsText, battlesummary::RoundsText(rounds.winRounds));
    } else if (anyLost) {
        Say(lostRoundsText, battlesummary::RoundsText(rounds.lostRounds));
        if (opponentCardsTrans) opponentCardsTrans->transform().SetAnchoredPosition({0, 0});
    } else {
        Say(wonRoundsText, battlesummary::RoundsText(rounds.winRounds));
        if (userCardsTrans) userCardsTrans->transform().SetAnchoredPosition({0, 0});
    }
    const std::string status = StatusText(rounds);
    AnalyticsManager::FireAnalyticsEvent("PackBattleCompletion", {{"PlayedWith", "BOT"}, {"UserStatus", status}});
    AnalyticsManager::FireActivity("PackBattle_Summary");
    AnalyticsManager::FirePage("PackBattleSummary", "");
}

void BattleSummeryPopUpView::OnBattleAgainButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
    // After the Destroy call the method relies on the static controller alone, not on the members
    // of this view.
    if (const auto& scene = PackwarsViewController::instance) scene->StartBattleAgain();
}

void BattleSummeryPopUpView::OnCloseButton() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    engine::Destroy(gameObject());
    if (const auto& scene = PackwarsViewController::instance) scene->BackToLandingView();
}

void BattleSummeryCardCell::Load(const TurnDetails& round) {
    cardDetails = round;
    if (playerCard) playerCard->Show(&round.playerCard);
    // A draw's tile has no opponent card, so this Ref may be empty.
    if (opponentCard) opponentCard->Show(&round.opponentCard);
    const std::string first(ParameterName(round.parameter_1));
    const std::string second(ParameterName(round.parameter_2));
    Say(playerFirstSkillText, first);
    Say(opponentFirstSkillText, first);
    Say(playerSecondSkillText, second);
    Say(opponentSecondSkillText, second);
    Say(playerfirstSkillValueText, std::to_string(round.player_value1));
    Say(playerSecondSkillValueText, std::to_string(round.player_value2));
    Say(opponentFirstSkillValueText, std::to_string(round.opponent_value1));
    Say(opponentSecondSkillValueText, std::to_string(round.opponent_value2));
    // Widened before the addition: 2,000,000,000 twice makes 4,000,000,000, which does not fit in
    // 32 bits.
    Say(playerTotalValueText, std::to_string(static_cast<long long>(round.player_value1) + round.player_value2));
    Say(opponentTotalValueText, std::to_string(static_cast<long long>(round.opponent_value1) + round.opponent_value2));
    // On a draw both signs are switched off.
    if (wonSymbolObject) wonSymbolObject->SetActive(round.gameStatus == EBattleStatus::Won);
    if (lostSymbolObject) lostSymbolObject->SetActive(round.gameStatus == EBattleStatus::Loss);
}

}  // namespace game
