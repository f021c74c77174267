/*
 * Opens the screen, reads the user's game status from the server and turns it into a view: kicks
 * to play, a wait for the next free game, or rewards to claim. Start asks for the active games and
 * then the status; SetView chooses the case and StepK resumes at the number of kicks made. A free
 * entry or a finished countdown resets the screen and reads the status again. Fee, kicks and
 * rewards all come from _statusData, so nothing is shown before the first reply. Server callbacks
 * hold a Ref, as the panel may be closed by then.
 */
#include "src/minigames/kicktactoe/MiniGamesPanel.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/kicktactoe/KickTacToeAPI.h"
#include "src/minigames/kicktactoe/MiniGameTutorial.h"
#include "src/minigames/kicktactoe/TicTacGamePlay.h"
#include "src/net/APIHandler.h"
#include "src/ui/Timer.h"

#include "engine/core/World.h"
#include "engine/device/AppLifecycle.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <utility>

namespace game {

namespace {

constexpr const char* STAT_KEYS[] = {"Mini_Game_Total_Hit", "Mini_Game_Sreak3", "Mini_Game_Sreak5", "Mini_Game_Sreak10"};
constexpr engine::Color EMPTY_MARK = engine::Color::FromBytes(154, 154, 154, 255);

}  // namespace

void MiniGamesPanel::Start() {
    MosvalBase::Start();
    AnalyticsManager::FireAnalyticsEvent("HomeClicks", {{"TapOn", "KTT"}});
    AnalyticsManager::FireActivity("Kick");
    // The callback captures this directly, so the subscription must not outlive the panel; it is
    // kept in a member for that reason.
    _pause.value = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) { OnApplicationPause(paused); });
    field.onResult = [this](KickField::Result result) {
        // A ball can still be in flight when the time runs out; its late result must not be scored
        // as well.
        if (isTimedOut || !GameOn) return;
        UpdateBallHitIndictator(KicksMade(), result == KickField::Result::Hit ? "Hit" : "Miss");
    };
    HardReset();
    if (LandpingPageMain) LandpingPageMain->SetActive(true);
    // Reported before the api check, so the scene counts as loaded even when there is no api and
    // the status is never asked for.
    ReportReady();
    if (!GameServices::Current().api()) return;
    engine::Invoke(*this, "Open", 1.0f, [this] { GetAllactiveminigameapi(); });
}

// The flag is set before the call, so the scene handler hears of this screen at most once.
void MiniGamesPanel::ReportReady() {
    if (_reported) return;
    _reported = true;
    if (SceneHandler) SceneHandler->OnSceneLoaded();
}

void MiniGamesPanel::OnDestroy() {
    // The countdown outlives no screen: it would call into a closed one.
    EndCountdown();
    engine::CancelInvoke(*this);
    // The time scale is global. The info pop-up or an app pause may have left it at 0, which would
    // freeze the next screen.
    engine::Time::SetTimeScale(1);
    MosvalBase::OnDestroy();
}

void MiniGamesPanel::GetAllactiveminigameapi() {
    MiniGameHost::StartSpinner();
    // The list of games is ignored: success alone leads on to the status request. The spinner
    // stops before the Ref is tested, so it goes away even if the panel has closed.
    EndpointsOf<KickTacToeAPI>().GetAllActiveMiniGames([self = engine::Ref<MiniGamesPanel>(this)](bool ok, std::vector<ActiveMiniGame>, bool) {
        MiniGameHost::StopSpinner();
        if (self && ok) self->GetKickTacToeUserStatusAPI();
    });
}

void MiniGamesPanel::GetKickTacToeUserStatusAPI() {
    EndpointsOf<KickTacToeAPI>().GetKickTacToeUserStatus([self = engine::Ref<MiniGamesPanel>(this)](bool ok, KickTacToeData status, bool) {
        MiniGameHost::StopSpinner();
        if (!self || !ok) return;
        self->_statusData = std::move(status);
        // KicksMade adds this to the kicks in the status. With 4 on record and 2 made since, a new
        // status listing 6 must give 6 + 0, not 6 + 2.
        self->_kicksThisVisit = 0;
        self->SetView();
    });
}

void MiniGamesPanel::SetView() {
    if (!_statusData) return;
    currenttimestamp = GameServices::Current().ServerNow();
    // True after HardReset and until a game or a claim begins; ChooseView needs it along with the
    // status and the server time.
    const bool idle = RewardState == RewardClaminState::None && GamePlayState == GameState::None;
    auto show = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (object) object->SetActive(on);
    };
    if (buyKickText) buyKickText->SetText(std::to_string(_statusData->entry_fee));
    switch (KickTacToeRules::ChooseView(*_statusData, currenttimestamp, idle)) {
        case KickTacToeRules::ViewCase::Open:
            show(Blocker, false);
            show(Nextfreekicksui, false);
            return StepK();
        case KickTacToeRules::ViewCase::Waiting:
            show(Blocker, true);
            show(LandpingPage, false);
            show(BallTimerUi, false);
            show(Nextfreekicksui, true);
            show(BuyKicksButtonUi, true);
            return SetTimer();
        case KickTacToeRules::ViewCase::Nothing:
            return;
        case KickTacToeRules::ViewCase::FreeGame:
            show(Blocker, false);
            show(Nextfreekicksui, false);
            if (KickTacToeRules::StartsFreeGame(*_statusData)) {
                // StepK below does not wait for the reply. When the entry succeeds, its handler
                // resets the screen and reads the status again.
                BuyKickApi("free");
                GamePlayState = GameState::Started;
            }
            return StepK();
    }
}

// Picks up the game at kick k. With 4 kicks on record it restores their marks and rewards and sets
// the timer label for k = 4; with none it clears the stored statistics; with all of them made it
// goes to the claim without showing the landing page.
void MiniGamesPanel::StepK() {
    const int k = KicksMade();
    auto show = [](const engine::Ref<engine::GameObject>& object) {
        if (object) object->SetActive(true);
    };
    if (k >= KICKS) {
        UpdateInterruptGameData();
        return CallClaimStatus();
    }
    if (BallShotTimerUi) BallShotTimerUi->SetText(KickTacToeRules::TimerLabel(KickTacToeRules::AllowedSeconds(k)));
    GamePlayState = GameState::Started;
    if (k == 0) ResetMiniGameConstant();
    else UpdateInterruptGameData();
    show(LandpingPage);
    show(BallTimerUi);
}

void MiniGamesPanel::UpdateInterruptGameData() {
    if (!_statusData) return;
    // Bounded by both sizes, since the server's list could be longer than the row of marks.
    for (std::size_t i = 0; i < _statusData->kicks.size() && i < kickMarks.size(); ++i) {
        if (kickMarks[i]) kickMarks[i]->SetColor(engine::Color::White());
        if (kickResults[i]) {
            kickResults[i]->gameObject().SetActive(true);
            kickResults[i]->SetText(_statusData->kicks[i].is_goal ? "\xE2\x9C\x93" : "\xE2\x9C\x97");
        }
    }
    // Feeds the counters and totalBaskets, the same totals that HardReset clears.
    for (const QuestReward& reward : _statusData->rewards) {
        const CommonRewardType type = KickTacToeRules::GetRewarddType(reward.type);
        AddReward(type, reward.count);
        TicTacToeBasket basket;
        basket.typ = reward.type;
        basket.cnt = reward.count;
        KickTacToeRules::AddBasketToTotalRewards(totalBaskets, basket);
    }
}

// "purchase" asks for confirmation and then pays with coins; any other non-empty value books the
// free entry. Without a status there is no game id, so nothing happens.
void MiniGamesPanel::BuyKickApi(const std::string& purchasetype) {
    if (purchasetype.empty() || !_statusData) return;
    const std::string id = _statusData->_id;
    const engine::Ref<MiniGamesPanel> self(this);
    if (purchasetype != "purchase") {
        MiniGameHost::StartSpinner();
        EndpointsOf<KickTacToeAPI>().BuyEntryForKickTacToe(true, id, [self](bool ok, bool) {
            MiniGameHost::StopSpinner();
            if (!self || !ok) return;
            // The reset comes first, so the status reply finds both states at None and SetView
            // treats the panel as idle.
            self->HardReset();
            self->GetKickTacToeUserStatusAPI();
            AnalyticsManager::FireAnalyticsEvent("DailyKickClaim", nlohmann::ordered_json::object());
        });
        return;
    }
    // Captured along with the id, so the amount the user confirms is the one passed to
    // PayForKicks, even if the status changes while the dialog is open.
    const int fee = _statusData->entry_fee;
    if (GameServices::Current().UserCoins() < fee) return MiniGameHost::ShowCoinsPopUp("KickLowOnCoinPopUp", "HeaderCoins", nullptr);
    const std::string text = " DO YOU WANT TO BUY  <color=#FFDB2BFF>10 </color>KICKS FOR <color=#FFDB2BFF>" + std::to_string(fee) +
                             " COINS</color>?";
    MiniGameHost::ShowConfirmation("BUY KICKS", text, {"CANCEL", "PROCEED"}, [self, id, fee] {
        if (self) self->PayForKicks(id, fee);
    });
}

// Counts down from the server's time, not the device clock. It may be called again at any point,
// for instance on resume, because the old countdown is ended before a new one is made.
void MiniGamesPanel::SetTimer() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    api->GetServerTimeStamp([self = engine::Ref<MiniGamesPanel>(this)](bool ok, std::int64_t milliseconds) {
        if (!self || !ok || !self->_statusData) return;
        self->EndCountdown();
        self->currenttimestamp = milliseconds / 1000;
        // Due already: 0, and the countdown ends at once (never counting up again).
        const auto left = KickTacToeRules::SecondsToFreeGame(*self->_statusData, self->currenttimestamp);
        Timer& timer = Timer::Createtimer(static_cast<float>(left), [self] {
            if (self) self->OnTimerComplete();
        }, "TicTacTimer");
        self->freeTimer = engine::Ref<Timer>(&timer);
        if (self->Nextfreekicksui) self->Nextfreekicksui->SetActive(true);
        // The raw pointer is sound because the repeat belongs to this panel and OnDestroy cancels
        // it. The direct call below fills the text at once, as the repeat first fires after a
        // second.
        auto refresh = [raw = self.get()] {
            if (raw->freeTimer && raw->nextFreeText) raw->nextFreeText->SetText("NEXT FREE GAME IN: " + raw->freeTimer->GetFormatedText());
        };
        refresh();
        engine::InvokeRepeating(*self, "Countdown", 1.0f, 1.0f, refresh);
    });
}

void MiniGamesPanel::OnTimerComplete() {
    // Cleared first so that EndCountdown does not call DestroyTime on the timer that is just
    // completing.
    freeTimer = {};
    EndCountdown();
    if (nextFreeText) nextFreeText->SetText("NEXT FREE GAME IN: 00:00");
    HardReset();
    GetKickTacToeUserStatusAPI();
}

void MiniGamesPanel::EndCountdown() {
    engine::CancelInvoke(*this, "Countdown");
    if (freeTimer) freeTimer->DestroyTime();
    freeTimer = {};
}

void MiniGamesPanel::ResetMiniGameConstant() {
    for (const char* key : STAT_KEYS) engine::Preferences::Instance().SetInt(key, 0);
}

// Unregistered users get the onboarding alert and stay on the entry page. For others the page
// closes whether or not the tutorial follows.
void MiniGamesPanel::ShowMiniGameTutorial() {
    if (!MiniGameHost::IsRegisteredUser()) return MiniGameHost::CreateOnboardingAlert();
    if (LandpingPageMain) LandpingPageMain->SetActive(false);
    if (engine::Preferences::Instance().HasKey(TUTORIAL_KEY)) return;
    engine::GameObject* parent = MiniGameHost::TopCanvas();
    engine::GameObject* tutorial = parent ? engine::Resources::Instantiate(TUTORIAL_PATH, parent) : nullptr;
    if (auto* steps = tutorial ? tutorial->GetComponent<MiniGameTutorial>() : nullptr) steps->SetStepValues();
}

// Returns the panel to its state before any status, but keeps _statusData, so KicksMade still
// counts the kicks in the last one read.
void MiniGamesPanel::HardReset() {
    infoPopupUIStatus = false;
    RewardState = RewardClaminState::None;
    GamePlayState = GameState::None;
    SetRing(1, KickTacToeRules::RingColour::White);
    totalBaskets.clear();
    totalPack = totalVIP = totalCoins = totalSleeves = totalspinWheel = 0;
    totalSleevesClaim = totalHardClovesClaim = 0;
    for (std::size_t i = 0; i < countTexts.size(); ++i) {
        if (countTexts[i]) countTexts[i]->SetText("0");
        // Dimmed to 0.4 until a reward of that kind is won.
        if (rewardGroups[i]) rewardGroups[i]->SetAlpha(0.4f);
    }
    for (std::size_t i = 0; i < kickMarks.size(); ++i) {
        if (kickResults[i]) kickResults[i]->gameObject().SetActive(false);
        if (kickMarks[i]) kickMarks[i]->SetColor(EMPTY_MARK);
    }
    if (ClaimButton) ClaimButton->SetActive(false);
    if (ticTacGP) ticTacGP->Reset();
    _kicksThisVisit = 0;
    _endPolls = 0;
    remaindingTimer = KickTacToeRules::TickTimer[0];
}

void MiniGamesPanel::ShowMiniGameInfo() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    MiniGameHost::ShowInformation("HOW TO PLAY",
                                  "KICK TEN BALLS AT THE GRID. SWIPE UP FROM THE BALL; THE POWER BAR PICKS THE ROW. "
                                  "HIT THE GLOWING CELL BEFORE THE TIMER RUNS OUT TO WIN A REWARD.",
                                  [self = engine::Ref<MiniGamesPanel>(this)] {
                                      if (self) self->MiniGameInfoPopupCloseListerner();
                                  });
    engine::Invoke(*this, "InfoFreeze", 0.3f, [this] {
        infoPopupUIStatus = true;
        engine::Time::SetTimeScale(0);
    });
}

void MiniGamesPanel::MiniGameInfoPopupCloseListerner() {
    // If the pop-up closes within the 0.3 seconds before the freeze, the pending call would
    // otherwise stop the game with no pop-up left to restart it.
    engine::CancelInvoke(*this, "InfoFreeze");
    infoPopupUIStatus = false;
    engine::Time::SetTimeScale(1);
}

// Going to the background freezes time only while a kick round is running. Coming back, a running
// countdown is rebuilt from the server's time, and the game stays frozen if the info pop-up is
// still open.
void MiniGamesPanel::OnApplicationPause(bool paused) {
    if (paused) {
        if (BallTimerUi && BallTimerUi->activeInHierarchy() && GameOn) engine::Time::SetTimeScale(0);
        return;
    }
    if (freeTimer) SetTimer();
    if (!infoPopupUIStatus) engine::Time::SetTimeScale(1);
}

}  // namespace game
