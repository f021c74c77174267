/*
 * Draws the battle from the controller's BattleMatch and turns taps into calls on it. Refresh
 * redraws the whole panel whenever the controller raises its change event, while Update follows
 * the running timer between those events. The tap methods draw nothing themselves: they compare
 * the match before and after the call and play a sound if something changed. DrawMarkers,
 * DrawParameters and DrawHand use the match without testing it, so Refresh calls them after its
 * own null check. Subscriptions last from OnEnable to OnDisable.
 */
#include "src/packwars/running/RunningViewPanel.h"

#include "src/base/TextCase.h"
#include "src/packwars/PackwarsUi.h"
#include "src/packwars/battle/RoundScore.h"
#include "src/packwars/cards/BattleCardPicture.h"
#include "src/packwars/match/BattleTexts.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/running/RunningPanelRules.h"
#include "src/packwars/sounds/BattleSounds.h"
#include "src/ui/Theme.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/device/AppLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

// Has to keep the order in which the template fills parameterCells and parameterTexts, since
// DrawParameters pairs them by index.
constexpr std::array<ECardParameter, 5> RUNNING_VIEW_PANEL_CELL_PARAMETERS = {ECardParameter::speed, ECardParameter::skill,
                                                           ECardParameter::power, ECardParameter::hands,
                                                           ECardParameter::strength};

// A label that is not set is skipped, and a text that has not changed is not set again, though
// Refresh passes through here for its labels on every change.
void Say(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text() != text) label->SetPlainText(text);  // names the opponent
}

// The card's five values, one a line, under its name when no picture shows the name.
std::string CardLines(const Card* card, bool withName) {
    // No card gives an empty text, which clears what the slot showed before.
    if (!card) return "";
    const std::array<std::pair<const char*, int>, 5> values = {
        {{"SPD", card->speed}, {"SKL", card->skill}, {"PWR", card->power}, {"HND", card->hands}, {"STR", card->strength}}};
    std::string lines = withName ? ToUpper(card->Card_Full_Name()) + "\n" : "";
    // The break goes before each value but the first, so the text has no empty last line; with a
    // name on top, the name brings its own break.
    for (std::size_t i = 0; i < values.size(); ++i)
        lines += (i > 0 ? "\n" : "") + std::string(values[i].first) + " " + std::to_string(values[i].second);
    return lines;
}

// The card on its picture and its values beside or under it.
void ShowCard(const engine::Ref<BattleCardPicture>& picture, const engine::Ref<engine::Text>& lines, const Card* card) {
    if (picture) picture->Show(card);
    // Asked after Show, so that the answer is about the card just given. A slot without a picture
    // object gets the name too.
    Say(lines, CardLines(card, !picture || !picture->HasFace()));
}

engine::Color ToneColour(RoundMessage::Tone tone) {
    switch (tone) {
        case RoundMessage::Tone::Green: return Theme::Success;
        case RoundMessage::Tone::Red: return Theme::Danger;
        case RoundMessage::Tone::Blue: return Theme::Secondary;
    }
    // Reached by a value outside the enum; the switch has no default, so a compiler can still warn
    // about a tone added later.
    return Theme::Secondary;
}

}  // namespace

void RunningViewPanel::OnEnable() {
    // The handler holds a bare this, so the subscription is kept in _changed and let go in
    // OnDisable.
    if (gameController) _changed = gameController->changed.Subscribe([this] { Refresh(); });
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused) OnResume();
    });
    // The turn is drawn afresh: the headers, bars and timer take their places again.
    _turnShown = -1;
    // Changes raised while the panel was disabled were not heard, so it catches up in one go.
    Refresh();
}

void RunningViewPanel::OnDisable() {
    _changed.Release();
    _pause.Release();
    // With the count at zero, showing the panel again on a battle with played rounds pops the
    // badge once more.
    _roundsShown = 0;
    for (std::size_t i = 0; i < userMarkers.size(); ++i) {
        if (userMarkers[i]) userMarkers[i]->SetColor(Theme::SurfaceRaised);
        if (opponentMarkers[i]) opponentMarkers[i]->SetColor(Theme::SurfaceRaised);
    }
}

void RunningViewPanel::Update() {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    // Drawn every frame, unlike the seconds below, which are written when the whole number
    // changes.
    if (match) DrawTimer(*match);
    const int seconds = match ? match->TurnSecondsLeft() : 0;
    // Without a match the seconds are 0, so the label is emptied once and later frames stop here.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    Say(timeText, seconds > 0 ? std::to_string(seconds) : "");
    if (sounds) sounds->FollowTimer(seconds, match && match->IsUserCardConfirmed());
}

void RunningViewPanel::Refresh() {
    const BattleMatch* match = gameController ? gameController->Match() : nullptr;
    // With no match the panel keeps what it last drew.
    if (!match) return;
    DrawPlayers(*match);
    FollowTurn(*match);
    DrawTimer(*match);
    Say(infoText, match->InfoText());
    Say(matchMakingInfoText, match->MatchMakingInfoText());
    const auto& banner = match->Banner();
    Say(roundStatusText, banner ? banner->text : "");
    if (roundStatusImage) {
        // The banner's presence alone decides whether it shows; the colour is left as it was when
        // there is none.
        roundStatusImage->gameObject().SetActive(banner.has_value());
        if (banner) roundStatusImage->SetColor(ToneColour(banner->tone));
    }
    const auto& parameters = match->Parameters();
    // Empties the user's label when no card is placed, so it has to run before the prompt below,
    // which it would otherwise wipe out.
    ShowCard(userPlaceHolderCardImage, playerCardNameText, match->PlayerCard());
    // The opponent opened the round: the user's empty slot asks for the answer.
    if (!match->PlayerCard() && match->OpponentCard() && match->IsMyTurn()) Say(playerCardNameText, battle_texts::YOUR_TURN);
    ShowCard(opponentPlaceHolderCardImage, opponentCardNameText, match->OpponentCard());
    Say(leftCardTotalText, match->PlayerCard() ? TotalText(match->PlayerCard(), parameters.First(), parameters.Second()) : "");
    Say(rightCardTotalText,
        match->OpponentCard() ? TotalText(match->OpponentCard(), parameters.First(), parameters.Second()) : "");
    if (confirmLockButton) {
        // The button shows from the placing of a card until it is confirmed, and can be visible
        // yet not tappable while CanConfirm says no.
        confirmLockButton->gameObject().SetActive(match->PlayerCard() && !match->IsUserCardConfirmed());
        confirmLockButton->SetInteractable(match->CanConfirm());
    }
    DrawMarkers();
    DrawParameters();
    DrawHand();
    if (sounds) {
        sounds->Follow(*match);
        sounds->FollowTimer(match->TurnSecondsLeft(), match->IsUserCardConfirmed());
    }
}

void RunningViewPanel::DrawMarkers() {
    const auto& rounds = gameController->Match()->GetWarDetails().rounds;
    // The badge pops when the log has grown since the last drawing, so a redraw for another reason
    // does not repeat it. The old count must be compared before the next line replaces it.
    if (rounds.size() > _roundsShown && vsBadge) pwui::PopIn(*vsBadge, 1.6f);
    _roundsShown = rounds.size();
    const auto colour = [](running_panel::RoundMarker marker) {
        switch (marker) {
            case running_panel::RoundMarker::Win: return Theme::Success;
            case running_panel::RoundMarker::Lose: return Theme::Danger;
            case running_panel::RoundMarker::Default: break;
        }
        return Theme::SurfaceRaised;
    };
    const auto mine = running_panel::UserMarkers(gameController->Match()->GetWarDetails());
    const auto theirs = running_panel::OpponentMarkers(gameController->Match()->GetWarDetails());
    for (std::size_t i = 0; i < userMarkers.size(); ++i) {
        if (userMarkers[i]) userMarkers[i]->SetColor(colour(mine[i]));
        if (opponentMarkers[i]) opponentMarkers[i]->SetColor(colour(theirs[i]));
    }
}

void RunningViewPanel::DrawParameters() {
    const BattleMatch& match = *gameController->Match();
    const auto& parameters = match.Parameters();
    for (std::size_t i = 0; i < RUNNING_VIEW_PANEL_CELL_PARAMETERS.size(); ++i) {
        const ECardParameter parameter = RUNNING_VIEW_PANEL_CELL_PARAMETERS[i];
        const bool chosen = parameter == parameters.First() || parameter == parameters.Second();
        const int value = ParameterValue(match.PlayerCard(), parameter);
        // A value of zero or less is left off and the cell shows the bare name; with a value of 7
        // it reads as the name, a space and 7.
        Say(parameterTexts[i], ToUpper(std::string(ParameterName(parameter))) + (value > 0 ? " " + std::to_string(value) : ""));
        if (parameterTexts[i]) parameterTexts[i]->SetColor(chosen ? Theme::OnPrimary : Theme::Text);
        if (parameterCells[i]) {
            // The button's face is drawn by its gradient; a colour would only tint it.
            if (auto* face = parameterCells[i]->gameObject().GetComponent<engine::Image>())
                face->SetGradient(chosen ? engine::Gradient::Vertical(Theme::Primary, Theme::PrimaryDeep)
                                         : engine::Gradient::Vertical(Theme::Secondary, Theme::Secondary));
        }
    }
}

void RunningViewPanel::DrawHand() {
    const auto& cards = gameController->Match()->GetMyCards();
    const Card* placed = gameController->Match()->PlayerCard();
    std::vector<std::string> hand;
    for (const Card& card : cards) hand.push_back(card.card_id);
    // May deal _tileCards anew, so it comes before the loop reads them. OnHandTapped relies on the
    // same array.
    const auto places = running_panel::HandPlaces(_tileCards, hand);
    // From the last tile: the picture queue serves the newest request first, so the first card's comes first.
    for (std::size_t i = handTiles.size(); i-- > 0;) {
        if (!handTiles[i]) continue;
        engine::GameObject& tile = handTiles[i]->gameObject();
        const int place = places[i];
        tile.SetActive(place >= 0);
        // The shown tiles close up from the left and are named by their place.
        const std::string name = place >= 0 ? "HandCard" + std::to_string(place + 1) : "PlayedCard" + std::to_string(i + 1);
        if (tile.name() != name) tile.SetName(name);
        // A tile whose card was played is hidden and renamed by now, and its picture and text are
        // left alone.
        if (place < 0) continue;
        // Places fill from the left without centring again: three cards left stand at -2, -1 and 0
        // steps.
        const float x = (static_cast<float>(place) - 2) * HAND_STEP;
        if (tile.transform().anchoredPosition().x != x) tile.transform().SetAnchoredPosition({x, tile.transform().anchoredPosition().y});
        const Card* card = nullptr;
        for (const Card& held : cards)
            if (held.card_id == _tileCards[i]) card = &held;
        ShowCard(handPictures[i], handTexts[i], card);
        // The placed card's tile is tinted; it is found by id, so the two cards need not be the
        // same object.
        if (auto* face = tile.GetComponent<engine::Image>())
            face->SetColor(placed && card && placed->card_id == card->card_id ? Theme::SurfaceRaised : Theme::Surface);
    }
}

void RunningViewPanel::OnHandTapped(int tile) {
    BattleMatch* match = gameController ? gameController->Match() : nullptr;
    // An empty id means that no card was dealt to this tile.
    if (!match || tile < 0 || tile >= HAND_SIZE || _tileCards[static_cast<std::size_t>(tile)].empty()) return;
    const Card* before = match->PlayerCard();
    // The id is copied, as CardSelected may change what the pointer refers to.
    const std::string placed = before ? before->card_id : "";
    // Passed by id, because tile numbers and places in the hand part once a card is played.
    match->CardSelected(_tileCards[static_cast<std::size_t>(tile)]);
    const Card* now = match->PlayerCard();
    // A tap that leaves the same card placed, or none, stays silent.
    if (now && now->card_id != placed) BattleSounds::Play(battlesounds::CARD_PLACED);
}

void RunningViewPanel::OnParameterTapped(ECardParameter parameter) {
    BattleMatch* match = gameController ? gameController->Match() : nullptr;
    if (!match) return;
    // A copy on purpose: a reference would change along with the toggle and the comparison below
    // would find no difference.
    const ParameterChoice before = match->Parameters();
    match->ToggleParameter(parameter);
    const ParameterChoice& now = match->Parameters();
    if (now.First() != before.First() || now.Second() != before.Second()) BattleSounds::Play(battlesounds::CARD_CONFIRMED);
}

void RunningViewPanel::OnConfirmTapped() {
    BattleMatch* match = gameController ? gameController->Match() : nullptr;
    if (!match) return;
    const bool before = match->IsUserCardConfirmed();
    match->OnCardConfirmed();
    // Sounds on the step from unconfirmed to confirmed, so a refused or repeated confirm is
    // silent.
    if (!before && match->IsUserCardConfirmed()) BattleSounds::Play(battlesounds::CARD_CONFIRMED);
}

}  // namespace game
