/*
 * Asks the server whether a battle is pending and turns the answer into what the landing view
 * shows: a countdown, a finished battle's summary, the store or the start button. The query runs
 * shortly after the view is enabled, when the app resumes and when a countdown ends. Replies come
 * back through the main-thread queue and touch the view only if it still exists. The start
 * button's caption doubles as state, since a tap is accepted only while it contains START.
 */
#include "src/packwars/landing/PackwarUserbattleView.h"

#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"
#include "src/packwars/PackwarsUi.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/ScreenPlaces.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/packwars/store/BattlePackRules.h"
#include "src/packwars/summary/BattleSummaryRules.h"
#include "src/packwars/summary/BattleSummeryPopUpView.h"
#include "src/ui/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/device/AppLifecycle.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace game {

namespace {

using pwui::Say;
using pwui::Show;

// Names for the delayed calls. OnDisable cancels by the same names, so scheduling and cancelling
// must share them.
constexpr const char* PENDING_QUERY = "FetchPendingbattleinfo";
constexpr const char* TO_START = "ChangeToBattle";



// Posts the reply to the main-thread queue, where it is dropped when the view went.
template <typename Reply>
std::function<void(bool, Reply)> Queued(engine::Ref<PackwarUserbattleView> self,
                                        std::function<void(PackwarUserbattleView&, bool, const Reply&)> done) {
    // The view is tested inside the queued task and not when the reply arrives, because it may be
    // destroyed while the task waits.
    return [self, done = std::move(done)](bool ok, Reply reply) {
        MainThreadQueue::Enqueue([self, done, ok, reply = std::move(reply)] {
            if (self) done(*self, ok, reply);
        });
    };
}

}  // namespace

void PackwarUserbattleView::Start() {
    AnalyticsManager::FirePage("PackBattle_Battle", "");
    AnalyticsManager::FireActivity("PackBattle_Start");
    Show(infoButtonGlow, true);
    engine::Invoke(*this, "HideGlow", 10, [this] { Show(infoButtonGlow, false); });
}

void PackwarUserbattleView::OnEnable() {
    Say(BattleStatus, LOADING);
    // The caption stays on LOADING for these two seconds, so taps on the button are ignored
    // meanwhile.
    engine::Invoke(*this, PENDING_QUERY, 2, [this] { FetchPendingbattleinfo(); });
    // Only the return from a pause triggers a query. If one is already in flight, isAPICalling
    // turns the extra call away.
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        if (!paused) FetchPendingbattleinfo();
    });
}

void PackwarUserbattleView::OnDisable() {
    engine::CancelInvoke(*this, TO_START);
    engine::CancelInvoke(*this, PENDING_QUERY);
    // Ends the resume handling while the view is disabled; OnEnable subscribes afresh.
    _pause.Release();
}

// OnDisable leaves the countdown alone, so it is stopped here at the latest.
void PackwarUserbattleView::OnDestroy() { StopPendingTimer(); }

void PackwarUserbattleView::Update() {
    const bool running = static_cast<bool>(pendingTimer);
    // Written only while a countdown runs; otherwise the LOADING or START caption set elsewhere
    // would be overwritten each frame.
    if (running) Say(BattleStatus, pendingTimer->GetFormatedText());
    Show(battleProgress, running);
    Show(timerLogo, running);
}

void PackwarUserbattleView::SetData(int rankValue, int won, int lost, int drawn) {
    Show(battleProgress, false);
    Show(timerLogo, false);
    // FromCounts is given the total first and then the wins: 6 won and 4 lost go in as 10 and 6,
    // with draws passed separately.
    const BattleRecord record = BattleRecord::FromCounts(rankValue, won + lost, won, drawn);
    Say(rank, std::to_string(record.rank));
    Say(battleWon, std::to_string(record.won));
    Say(battleLost, std::to_string(record.lost));
    if (const auto& scene = PackwarsViewController::instance) {
        const UserDetailsResponseModel* user = GameServices::Current().user();
        // Both of the user's own leaderboard rows get the same name, picture and counts; the win
        // percentage goes to userLWin alone. Without a user the old name and picture stay, but the
        // counts are still updated.
        for (BPLeader* row : {&scene->userL, &scene->userLWin}) {
            if (user) {
                row->nick_name = user->nick_name;
                row->profile_picture = user->profile_picture;
            }
            row->battle.wins = record.won;
            row->battle.rnk = record.rank;
            row->battle.b_cnt = record.won + record.lost;
        }
        scene->userLWin.battle.w_p = record.WinPercent();
    }
    AnalyticsManager::FireUserBattlePackInfo(record.rank, record.won, record.lost);
}

void PackwarUserbattleView::UpdateUserRanks() {
    PackWarsAPI(GameServices::Current().api())
        .UserBattlesHistory(Queued<BattleHistory>(engine::Ref(this), [](PackwarUserbattleView& view, bool ok, const BattleHistory& reply) {
            if (!ok) return;
            const MyHistory& battle = reply.data.battle;
            // Losses are derived from the battle count: b_cnt 10 with 6 wins gives 4 lost. A
            // failed request returns above and leaves the shown record as it was.
            view.SetData(battle.rnk, battle.wins, battle.b_cnt - battle.wins, battle.d_cnt);
        }));
}

void PackwarUserbattleView::FetchPendingbattleinfo() {
    // Lets one query run at a time, as the enable delay, a resume and an expired countdown can all
    // ask. The flag is cleared in the reply handler, on failure as well as success.
    if (isAPICalling) return;
    isAPICalling = true;
    // The old countdown has to go first, or Update would write its time over the LOADING caption.
    StopPendingTimer();
    Say(BattleStatus, LOADING);
    Spinner(true);
    PackWarsAPI(GameServices::Current().api())
        .FetchPendingBattleInfo(Queued<InfoBattle>(engine::Ref(this), [](PackwarUserbattleView& view, bool ok, const InfoBattle& reply) {
            view.isAPICalling = false;
            view.OnPending(ok, reply);
        }));
}

void PackwarUserbattleView::OnPending(bool ok, const InfoBattle& reply) {
    Spinner(false);
    // A failed query falls back to the start button, so the view does not stay on LOADING.
    if (!ok) return ChangeToBattle();
    const std::string& status = reply.data.status;
    const auto& scene = PackwarsViewController::instance;
    if (scene) scene->battlePackCount = reply.count;
    // A status that is neither empty nor "ended" means the battle is still running. The flag set
    // here makes OnStartTapAction refuse taps until ChangeToBattle clears it.
    if (!status.empty() && status != "ended") {
        isPendingBattle = true;
        engine::Preferences::Instance().SetString("PackBattleTutorial", "true");
        if (UserDetailsResponseModel* user = GameServices::Current().user()) user->is_pack_battle = 1;
        Session::Current().PackBattleTutorialCompleted();
        // Both ends as whole Unix seconds, halves to even.
        const double left = std::nearbyint(static_cast<double>(reply.data.ended_at)) - std::nearbyint(static_cast<double>(reply.timestamp));
        StopPendingTimer();
        // The countdown uses the server's clock at both ends, so a wrong device clock does not
        // shift its length: ended_at 1600 with timestamp 1510 gives 90 seconds.
        pendingTimer = &Timer::Createtimer(static_cast<float>(left), [self = engine::Ref(this)] {
            if (self) self->UpdateBattleTimer();
        }, "Pending_Timer");
        engine::Preferences::Instance().SetString("PWComplete", "PWComplete");
        return;
    }
    // An ended battle refreshes the record, then shows its summary if the reply carries dealt
    // cards, or else the store.
    if (status == "ended") {
        UpdateUserRanks();
        if (!reply.data.cards_distributed.empty()) ShowSummaryScreen(reply.data, false);
        else if (scene) scene->ShowStore();
    } else if (!reply.data._id.empty()) {
        // The status is empty here but a battle id is known, so the full record is fetched for the
        // summary.
        GetSummary(reply.data._id, false);
    }
    // Reached for every reply without a running battle, including those that have just opened a
    // summary or the store.
    ChangeToBattle();
    if (status.empty() && engine::Preferences::Instance().HasKey("PackBattleStaticTutorial") && scene && scene->tutorial &&
        scene->IsTutorialPending() && !scene->tutorial->IsShowingTutorial())
        scene->tutorial->ShowTutorial(TutorialState::Start);
}

void PackwarUserbattleView::UpdateBattleTimer() {
    // Dropping the reference makes Update hide the progress line and logo on its next pass.
    pendingTimer = nullptr;
    Spinner(true);
    engine::Invoke(*this, PENDING_QUERY, 0.5f, [this] { FetchPendingbattleinfo(); });
    engine::Invoke(*this, TO_START, 1, [this] { ChangeToBattle(); });
}

void PackwarUserbattleView::StopPendingTimer() {
    // DestroyTime comes before the reference is cleared; afterwards the timer could no longer be
    // reached from here. Calling this with no timer is harmless.
    if (pendingTimer) pendingTimer->DestroyTime();
    pendingTimer = nullptr;
}

void PackwarUserbattleView::ChangeToBattle() {
    isPendingBattle = false;
    if (const auto& scene = PackwarsViewController::instance; scene && scene->gameController)
        scene->gameController->battleDivenFrom = "StartBattle";
    // START contains the word OnStartTapAction looks for, so this line is what makes the button
    // respond again.
    Say(BattleStatus, START);
    Show(battleProgress, false);
    Show(timerLogo, false);
}

void PackwarUserbattleView::OnStartTapAction() {
    if (!BattleStatus || BattleStatus->text().find("START") == std::string::npos || isPendingBattle) return;
    const auto& scene = PackwarsViewController::instance;
    if (!scene) return;
    // A pending walk-through is disabled before the store opens.
    if (scene->IsTutorialPending() && scene->tutorial) scene->tutorial->DisableTutorial();
    scene->ShowStore();
    AnalyticsManager::FireAnalyticsEvent("StartPackBattle", {{"Source", "Start"}});
}

void PackwarUserbattleView::InfoButtonAction() {
    const auto& scene = PackwarsViewController::instance;
    // The info panel stays shut while the walk-through is pending.
    if (scene && scene->IsTutorialPending()) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (engine::GameObject* parent = packwars_places::TopCanvas(gameObject()))
        packwars_places::Open(PackwarsViewController::INFO_PANEL_PATH, *parent);
}

void PackwarUserbattleView::GetSummary(const std::string& battleId, bool canPlayAgain) {
    Spinner(true);
    PackWarsAPI(GameServices::Current().api())
        .BattleSummary(battleId, Queued<InfoBattle>(engine::Ref(this), [canPlayAgain](PackwarUserbattleView& view, bool ok, const InfoBattle& reply) {
            // The spinner started above is stopped before the result is checked, so it ends on
            // failure too.
            view.Spinner(false);
            if (!ok) return view.ChangeToBattle();
            view.ShowSummaryScreen(reply.data, canPlayAgain);
            view.UpdateUserRanks();
        }));
}

void PackwarUserbattleView::ShowSummaryScreen(const BattleInfo& battle, bool canPlayAgain) {
    const auto& scene = PackwarsViewController::instance;
    // The match session is disconnected first, even when the record turns out to hold no rounds
    // and no popup opens.
    if (scene && scene->gameController && scene->gameController->sessionController)
        scene->gameController->sessionController->Disconnect();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    const WarDetails rounds = battlesummary::RoundsFromRecord(battle, user ? user->user_id : "");
    if (rounds.rounds.empty()) return;
    BattleSummeryPopUpView::Open(gameObject(), rounds, canPlayAgain);
}

void PackwarUserbattleView::Spinner(bool shown) const {
    // Lookup before :: passes over functions, so Spinner::Current() reaches the service although
    // this method has the same name. Stopping needs no canvas; starting is skipped when there is
    // none.
    if (!shown) return Spinner::Current().Stop();
    if (engine::GameObject* canvas = packwars_places::TopCanvas(const_cast<engine::GameObject&>(gameObject())))
        Spinner::Current().Start(*canvas);
}

}  // namespace game
