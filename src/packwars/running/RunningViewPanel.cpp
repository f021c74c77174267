#include "src/packwars/running/RunningViewPanel.h"

#include "src/packwars/battle/RoundScore.h"
#include "src/packwars/battle/UpperCase.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {

constexpr std::array<ECardParameter, 5> RUNNING_VIEW_PANEL_CELL_PARAMETERS = {ECardParameter::speed, ECardParameter::skill,
                                                           ECardParameter::power, ECardParameter::hands,
                                                           ECardParameter::strength};

void Say(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

// "NAME\nspeed-value" lines of the card, for the slot and the tiles.
std::string CardLines(const Card* card) {
    if (!card) return "";
    return UpperCased(card->Card_Full_Name()) + "\nSPD " + std::to_string(card->speed) + "  SKL " +
           std::to_string(card->skill) + "  PWR " + std::to_string(card->power) + "\nHND " +
           std::to_string(card->hands) + "  STR " + std::to_string(card->strength);
}

engine::Color ToneColour(RoundMessage::Tone tone) {
    switch (tone) {
        case RoundMessage::Tone::Green: return Theme::Success;
        case RoundMessage::Tone::Red: return Theme::Danger;
        case RoundMessage::Tone::Blue: return Theme::Secondary;
    }
    return Theme::Secondary;
}

}  // namespace

void RunningViewPanel::OnEnable() {
    if (gameController) _changed = gameController->changed.Subscribe([this] { Refresh(); });
    Refresh();
}

void RunningViewPanel::OnDisable() { _changed.Release(); }

void RunningViewPanel::Update() {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    const int seconds = match ? match->TurnSecondsLeft() : 0;
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    Say(timeText, seconds > 0 ? std::to_string(seconds) : "");
}

void RunningViewPanel::Refresh() {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    if (!match) return;
    Say(opponentName, match->OpponentNickName());
    Say(infoText, match->InfoText());
    Say(matchMakingInfoText, match->MatchMakingInfoText());
    const auto& banner = match->Banner();
    Say(roundStatusText, banner ? banner->text : "");
    if (roundStatusImage) {
        roundStatusImage->gameObject().SetActive(banner.has_value());
        if (banner) roundStatusImage->SetColor(ToneColour(banner->tone));
    }
    const auto& parameters = match->Parameters();
    Say(playerCardNameText, CardLines(match->PlayerCard()));
    Say(opponentCardNameText, CardLines(match->OpponentCard()));
    Say(leftCardTotalText, match->PlayerCard() ? TotalText(match->PlayerCard(), parameters.First(), parameters.Second()) : "");
    Say(rightCardTotalText,
        match->OpponentCard() ? TotalText(match->OpponentCard(), parameters.First(), parameters.Second()) : "");
    if (confirmLockButton) {
        confirmLockButton->gameObject().SetActive(match->PlayerCard() && !match->IsUserCardConfirmed());
        confirmLockButton->SetInteractable(match->CanConfirm());
    }
    DrawMarkers();
    DrawParameters();
    DrawHand();
}

void RunningViewPanel::DrawMarkers() {
    const auto& rounds = gameController->Match()->GetWarDetails().rounds;
    for (std::size_t i = 0; i < userMarkers.size(); ++i) {
        engine::Color mine = Theme::SurfaceRaised;
        engine::Color theirs = Theme::SurfaceRaised;
        if (i < rounds.size()) {
            const EBattleStatus status = rounds[i].gameStatus;
            mine = status == EBattleStatus::Loss ? Theme::Danger : Theme::Success;
            theirs = status == EBattleStatus::Won ? Theme::Danger : Theme::Success;
        }
        if (userMarkers[i]) userMarkers[i]->SetColor(mine);
        if (opponentMarkers[i]) opponentMarkers[i]->SetColor(theirs);
    }
}

void RunningViewPanel::DrawParameters() {
    const BattleMatch& match = *gameController->Match();
    const auto& parameters = match.Parameters();
    for (std::size_t i = 0; i < RUNNING_VIEW_PANEL_CELL_PARAMETERS.size(); ++i) {
        const ECardParameter parameter = RUNNING_VIEW_PANEL_CELL_PARAMETERS[i];
        const bool chosen = parameter == parameters.First() || parameter == parameters.Second();
        const int value = ParameterValue(match.PlayerCard(), parameter);
        Say(parameterTexts[i], UpperCased(std::string(ParameterName(parameter))) + (value > 0 ? " " + std::to_string(value) : ""));
        if (parameterTexts[i]) parameterTexts[i]->SetColor(chosen ? Theme::OnPrimary : Theme::Text);
        if (parameterCells[i]) {
            if (auto* face = parameterCells[i]->gameObject().GetComponent<engine::Image>())
                face->SetColor(chosen ? Theme::Primary : Theme::Secondary);
        }
    }
}

void RunningViewPanel::DrawHand() {
    const auto& cards = gameController->Match()->GetMyCards();
    const Card* placed = gameController->Match()->PlayerCard();
    for (std::size_t i = 0; i < handTiles.size(); ++i) {
        if (!handTiles[i]) continue;
        const bool shown = i < cards.size();
        handTiles[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        Say(handTexts[i], CardLines(&cards[i]));
        if (auto* face = handTiles[i]->gameObject().GetComponent<engine::Image>())
            face->SetColor(placed && placed->card_id == cards[i].card_id ? Theme::SurfaceRaised : Theme::Surface);
    }
}

void RunningViewPanel::OnHandTapped(int index) {
    BattleMatch* match = gameController ? gameController->Match() : nullptr;
    if (!match || index < 0 || index >= static_cast<int>(match->GetMyCards().size())) return;
    match->CardSelected(match->GetMyCards()[static_cast<std::size_t>(index)].card_id);
}

void RunningViewPanel::OnParameterTapped(ECardParameter parameter) {
    if (BattleMatch* match = gameController ? gameController->Match() : nullptr) match->ToggleParameter(parameter);
}

void RunningViewPanel::OnConfirmTapped() {
    if (BattleMatch* match = gameController ? gameController->Match() : nullptr) match->OnCardConfirmed();
}

}  // namespace game
