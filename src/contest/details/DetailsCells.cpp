/*
 * Fills the rows for the user's teams and for the league games. A team row keeps copies of its
 * records and, on a tap, requests the line-up with points and opens it. A game row takes its
 * centre text and winner tags from GameScoreOf; for a scheduled game it also starts a repeating
 * Tick that updates the countdown until it is over or the cell is disabled.
 */
#include "src/contest/details/DetailsCells.h"

#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestPictures.h"
#include "src/contest/details/ContestTeamView.h"
#include "src/contest/details/DetailsTexts.h"
#include "src/core/GameServices.h"
#include "src/ui/Theme.h"

#include "engine/tasks/TaskScheduler.h"

#include <fmt/format.h>

namespace game {

void ContestTeamsCell::SetData(const ContestTeamData& teamData, const ContestData& contestData, int totalMultiplier,
                               bool edit) {
    team = teamData;
    contest = contestData;
    canEdit = edit;
    gameObject().SetName("ContestTeamsCell_" + team.team_id);
    if (nameText) nameText->SetText(fmt::format("TEAM {}", team.team_number));
    if (multiplierText) multiplierText->SetText(TeamMultiplierText(team.cards_multiplier, totalMultiplier));
    if (positionsText)
        positionsText->SetText(fmt::format("QB {}   RB {}   WR {}   TE {}   K {}   DEF {}   FLEX {}", team.QB, team.RB,
                                           team.WR, team.TE, team.K, team.DEF, team.FLEX));
}

void ContestTeamsCell::OnEditTeamAction() {
    GameServices::Current().PlaySound(ESoundEffect::button_tap);
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    ContestHost::StartSpinner();
    ContestAPI(api).GetContestTeamDetailsWithPoints(
        team.team_id, [self = engine::Ref(this)](bool ok, ContestTeamDetail detail, bool isTimeout) {
            // Stops the spinner before the self check, so it also goes when the row was destroyed
            // while the request ran.
            ContestHost::StopSpinner();
            if (!self) return;
            if (ok) return ContestTeamView::Open(detail, self->contest, self->canEdit);
            if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
                if (self) self->OnEditTeamAction();
            });
        });
}

void ContestGameCell::SetData(const ContestGame& gameData, std::int64_t serverMs) {
    game = gameData;
    // Cleared first, because a game that is not scheduled returns below without writing this text
    // and would keep an earlier countdown.
    if (countdownText) countdownText->SetText("");
    const GameScore score = GameScoreOf(game);
    if (centreText) centreText->SetText(score.centre);
    // The tag's text sits on its pill, which carries the colour.
    auto tag = [](const engine::Ref<engine::Text>& text, GameScore::Tag value) {
        engine::GameObject* pill = text ? text->gameObject().parent() : nullptr;
        if (!pill) return;
        pill->SetActive(value != GameScore::Tag::Hidden);
        // Hidden also lands on "LOST" and the danger colour here, which does not show because the
        // pill was just made inactive.
        text->SetText(value == GameScore::Tag::Won ? "WON" : "LOST");
        if (auto* ground = pill->GetComponent<engine::Image>()) ground->SetColor(value == GameScore::Tag::Won ? Theme::Success : Theme::Danger);
    };
    tag(homeTag, score.home);
    tag(awayTag, score.away);
    if (homeText) homeText->SetText(game.home_team_name);
    if (awayText) awayText->SetText(game.away_team_name);
    ContestPictures::ShowTeamLogo(homeLogo, std::to_string(game.home_team_id));
    ContestPictures::ShowTeamLogo(awayLogo, std::to_string(game.away_team_id));
    // Runs before the check for a scheduled game: a repeat left from an earlier SetData would
    // otherwise go on writing a countdown on a game that now shows its score.
    engine::CancelInvoke(*this, "Tick");
    if (timer) timer->SetActive(score.scheduled);
    if (!score.scheduled) return;
    // The time left is measured from the serverMs passed in, not from the device's clock.
    _countdown = EntryCountdown(EntryCountdown::SecondsBetween(serverMs, game.match_date));
    // Fills the text at once, as the repeat below first fires after a second.
    Tick();
    // The cancel inside Tick has already run by now, so without this check a countdown that is
    // over would still get a repeat.
    if (!_countdown.IsOver()) engine::InvokeRepeating(*this, "Tick", 1, 1, [this] { Tick(); });
}

// Stops the repeat when the cell is switched off; the next SetData for a scheduled game starts it
// again.
void ContestGameCell::OnDisable() { engine::CancelInvoke(*this, "Tick"); }

void ContestGameCell::Tick() {
    _countdown.Tick();
    // The text is still written after the cancel, so the finished countdown's text is the one that
    // stays.
    if (_countdown.IsOver()) engine::CancelInvoke(*this, "Tick");
    if (countdownText) countdownText->SetText(_countdown.Text());
}

}  // namespace game
