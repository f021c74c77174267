/*
 * Runs the contest details screen: it fills the header, counts down to the contest's freeze time
 * and loads the content of the tab chosen. Setting the data forces a tab load; each load shows the
 * loading indicator, asks the service and then draws rows, an empty message or a slow reply alert.
 * The indicator doubles as the lock that keeps a second tab from opening during a request. The
 * countdown runs on server time, starts on enable and, once over, sets a flag that hides team
 * creation. Replies can outlive the screen, so each callback tests its reference first.
 */
#include "src/contest/details/ContestDetailsView.h"

#include "src/base/TextCase.h"
#include "src/contest/ContestAPI.h"
#include "src/contest/ContestHost.h"
#include "src/contest/ContestScreens.h"
#include "src/contest/ContestUser.h"
#include "src/contest/details/ContestLeaderBoardScroll.h"
#include "src/contest/details/DetailsCells.h"
#include "src/contest/hub/CountdownLabel.h"
#include "src/contest/tutorial/ContestTutorial.h"
#include "src/core/GameServices.h"
#include "src/ui/Theme.h"
#include "src/ui/ThemeStyles.h"

#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

#include <utility>

namespace game {

namespace {

APIHandler* Api() { return GameServices::Current().api(); }

template <typename Cell>
void DestroyAll(std::vector<engine::Ref<Cell>>& rows) {
    for (const auto& row : rows)
        if (row) engine::Destroy(row->gameObject());
    rows.clear();
}

// Gives null when there is no container, nothing could be created or the object lacks the
// component; the callers then skip that row and go on with the rest.
template <typename Cell>
Cell* NewRow(const char* path, const engine::Ref<engine::GameObject>& container) {
    engine::GameObject* go = container ? engine::Resources::Instantiate(path, container.get()) : nullptr;
    return go ? go->GetComponent<Cell>() : nullptr;
}

}  // namespace

void ContestDetailsView::SetData(const ContestData& contest, int tab) {
    _contest = contest;
    if (titleText) titleText->SetText(ToUpper(contest.name));
    // Shown only for coin contests with a free slot. ShowTeams also reads this visibility to
    // decide whether the team tutorial applies.
    if (createTeamButton)
        createTeamButton->gameObject().SetActive(ParseEntryMode(contest.entry_mode) == ENTRYMODE::COINS && !contest.IsFull());
    if (participantsText) {
        participantsText->gameObject().SetActive(contest.t_slots > 0);
        participantsText->SetText(std::to_string(contest.f_slots) + "/" + std::to_string(contest.t_slots));
    }
    _currentTab = -1;  // the tab loads even when it was on
    OnPannelToggle(tab);
}

void ContestDetailsView::OnEnable() {
    StartCountdown();
    // On resume the countdown is set again from the server time handed in, as long as the time is
    // not over.
    _resume.Hold(*this, [this] { return !_isTimeOver; }, [this](std::int64_t serverMs) { RestartCountdown(serverMs); });
}

void ContestDetailsView::OnDisable() {
    engine::CancelInvoke(*this, "Tick");
    _resume.Release();
}

void ContestDetailsView::StartCountdown() {
    APIHandler* api = Api();
    if (!api || _isTimeOver) return;
    // The freeze time is read when the reply arrives, not when the request goes out, so the
    // contest may be set in between.
    api->GetServerTimeStamp([self = engine::Ref(this)](bool ok, std::int64_t serverMs) {
        if (ok && self) self->RestartCountdown(serverMs);
    });
}

// Safe to repeat while a countdown runs: the old timer is cancelled first, or two timers would
// tick the count twice a second. The direct tick draws at once instead of a second later, and the
// timer starts only if that tick did not already end the countdown.
void ContestDetailsView::RestartCountdown(std::int64_t serverMs) {
    _countdown = EntryCountdown(EntryCountdown::SecondsBetween(serverMs, _contest.freez_time));
    engine::CancelInvoke(*this, "Tick");
    Tick();
    if (!_isTimeOver) engine::InvokeRepeating(*this, "Tick", 1, 1, [this] { Tick(); });
}

void ContestDetailsView::Tick() {
    _countdown.Tick();
    DrawCountdown(_countdown, _contest.status, countdownText.get(), clockIcon.get());
    if (!_countdown.IsOver()) return;
    engine::CancelInvoke(*this, "Tick");
    // Nothing in this class sets the flag back, so from here on enabling the view asks for no
    // server time.
    _isTimeOver = true;
    if (createTeamButton) createTeamButton->gameObject().SetActive(false);
}

void ContestDetailsView::OnPannelToggle(int tab) {
    const bool loading = loadingIndicator && loadingIndicator->activeSelf();
    // Refuses a tap during a request, on the open tab, before a contest is set or outside 0 to 2.
    if (loading || tab == _currentTab || _contest.contest_id.empty() || tab < 0 || tab > 2) return;
    ContestHost::Tap();
    ShowTab(tab);
    // Clears the message of the tab just left; the load may bring its own.
    if (emptyState) emptyState->SetActive(false);
    if (emptyText) emptyText->SetText("");
    if (tab == 0) return LoadTeams();
    if (tab == 1) return LoadLeaderboard();
    LoadGames();
}

void ContestDetailsView::ShowTab(int tab) {
    _currentTab = tab;
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i]) static_cast<int>(i) == tab ? style::PrimaryButton(*tabButtons[i]) : style::SecondaryButton(*tabButtons[i]);
    if (teamsPanel) teamsPanel->SetActive(tab == 0);
    // The leaderboard appears here only with rows from an earlier fetch; on a first visit it stays
    // hidden while the request runs.
    if (leaderScroll) leaderScroll->gameObject().SetActive(tab == 1 && !leaderScroll->pager().rows().empty());
    if (gamesPanel) gamesPanel->SetActive(tab == 2);
}

void ContestDetailsView::Loading(bool shown) {
    if (loadingIndicator) loadingIndicator->SetActive(shown);
}

void ContestDetailsView::ShowEmpty(const std::string& text) {
    if (emptyState) emptyState->SetActive(true);
    if (emptyText) emptyText->SetText(text);
}

void ContestDetailsView::LoadTeams() {
    if (!Api()) return;
    Loading(true);
    ContestAPI(Api()).GetContestTeams(_contest.contest_id, [self = engine::Ref(this)](bool ok, TeamDataList list, bool isTimeout) {
        if (!self) return;
        self->Loading(false);
        if (ok && !list.teams.empty()) return self->ShowTeams(list);
        if (ok) return self->ShowEmpty("NO TEAMS AVAILABLE");
        // Only a timeout offers another try; other failures leave the tab without rows or message.
        // The alert can outlast the view, so the reference is tested again before the retry.
        if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
            if (self) self->LoadTeams();
        });
    });
}

void ContestDetailsView::ShowTeams(const TeamDataList& list) {
    if (emptyState) emptyState->SetActive(false);
    // The earlier rows go first, so a reload does not show teams twice.
    DestroyAll(_teamRows);
    for (const ContestTeamData& team : list.teams) {
        auto* row = NewRow<ContestTeamsCell>(ContestTeamsCell::TEMPLATE_PATH, teamContainer);
        if (!row) continue;
        row->SetData(team, _contest, list.total_multiplier, !_isTimeOver);
        _teamRows.emplace_back(row);
    }
    const bool canAddTeam = createTeamButton && createTeamButton->gameObject().activeSelf();
    if (canAddTeam && !engine::Preferences::Instance().HasKey(ContestsConst::CONTEST_TEAM_TUTORIAL_COMPLETED)) StartTeamTutorial();
}

// The member stops a repeat in this view and the stored key stops one in later sessions. The key
// is written before the popup is created, so the tutorial counts as done from then on.
void ContestDetailsView::StartTeamTutorial() {
    if (_tutorialShown) return;
    _tutorialShown = true;
    engine::Preferences::Instance().SetInt(ContestsConst::CONTEST_TEAM_TUTORIAL_COMPLETED, 1);
    engine::GameObject* go = ContestHost::CreatePopUp(ContestTutorial::TEMPLATE_PATH);
    if (auto* tutorial = go ? go->GetComponent<ContestTutorial>() : nullptr) tutorial->SetStep5Values();
}

void ContestDetailsView::LoadLeaderboard() {
    if (leaderScroll && !leaderScroll->pager().rows().empty()) return;  // the rows fetched stay
    if (!Api()) return;
    Loading(true);
    // Asks for the pager's first range only, not the whole board.
    const auto range = LeaderboardPager::FirstRange();
    ContestAPI(Api()).GetLeaderBoard(_contest.contest_id, ContestUserId(), range.from, range.to,
                                     [self = engine::Ref(this)](bool ok, LeaderBoardData page, bool isTimeout) {
                                         if (!self) return;
                                         self->Loading(false);
                                         if (ok && self->leaderScroll) {
                                             // A false result means there is nothing to show, so
                                             // the board gives way to the empty message.
                                             if (!self->leaderScroll->SetData(page, self->_contest.contest_id, ContestUserId())) {
                                                 self->leaderScroll->gameObject().SetActive(false);
                                                 self->ShowEmpty("NO LEADERBOARD AVAILABLE");
                                             }
                                             return;
                                         }
                                         if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
                                             if (self) self->LoadLeaderboard();
                                         });
                                     });
}

void ContestDetailsView::LoadGames() {
    if (!Api()) return;
    Loading(true);
    ContestAPI(Api()).GetContestGamesDetail(_contest.contest_id,
                                            [self = engine::Ref(this)](bool ok, std::vector<ContestGame> games, bool isTimeout) {
                                                if (!self) return;
                                                // With games in hand the indicator stays on, because
                                                // ShowGames makes a second request and turns it off
                                                // itself.
                                                if (ok && !games.empty()) return self->ShowGames(games);
                                                self->Loading(false);
                                                if (ok) return self->ShowEmpty("NO GAMES AVAILABLE");
                                                if (isTimeout) ContestHost::ShowSlowReplyAlert([self] {
                                                    if (self) self->LoadGames();
                                                });
                                            });
}

void ContestDetailsView::ShowGames(const std::vector<ContestGame>& games) {
    if (emptyState) emptyState->SetActive(false);
    DestroyAll(_gameRows);
    // The rows need the server's time, so they are built in its reply. The games are copied into
    // the callback because the list passed in is gone by then.
    Api()->GetServerTimeStamp([self = engine::Ref(this), games](bool ok, std::int64_t serverMs) {
        if (!self) return;
        self->Loading(false);
        if (!ok) return;
        for (const ContestGame& game : games) {
            auto* row = NewRow<ContestGameCell>(ContestGameCell::TEMPLATE_PATH, self->gameContainer);
            if (!row) continue;
            row->SetData(game, serverMs);
            self->_gameRows.emplace_back(row);
        }
    });
}

void ContestDetailsView::OnCreateTeamAction() {
    ContestHost::Tap();
    // Full is tested before time, so a contest that is both full and over shows the limit message.
    if (_contest.IsFull())
        return ContestHost::ShowInformation(
            "INFORMATION", "THIS IS A LIMITED ENTRY CONTEST & THE LIMIT IS FULL \n\nPLEASE TRY A DIFFERENT CONTEST");
    if (_isTimeOver) return ContestHost::ShowInformation("INFORMATION", "TIME TO CREATE TEAM IS OVER");
    ContestScreens::OpenBuilder(_contest, std::nullopt);
}

void ContestDetailsView::PrizeButtonAction() {
    ContestHost::Tap();
    ContestScreens::OpenRewardTiers(_contest.c_rewards, _contest.name);
}

}  // namespace game
