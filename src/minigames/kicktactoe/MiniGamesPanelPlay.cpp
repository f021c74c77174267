/*
 * Runs a visit's kicks from the start button to the claimed rewards. Each frame moves the force
 * bar, the ball and the kick timer; a result, such as a timeout, goes through
 * UpdateBallHitIndictator, which marks it, queues it for the server and schedules the next target.
 * Reports leave the _unreported queue one at a time, and a goal's reward is counted only from the
 * server's answer. A lost connection clears GameOn and stops the timer until the queue is empty
 * again, when Resume restarts the kick. The end of the game waits for the same queue.
 */
#include "src/minigames/kicktactoe/MiniGamesPanel.h"

#include "src/core/FeatureEndpoints.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/minigames/MiniGameHost.h"
#include "src/minigames/kicktactoe/KickTacToeAPI.h"
#include "src/minigames/kicktactoe/TicTacGamePlay.h"
#include "src/minigames/kicktactoe/TicTacToeRewardPopUpController.h"
#include "src/net/NetworkCheck.h"
#include "src/ui/Icons.h"

#include "engine/core/RectTransform.h"
#include "engine/device/Preferences.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <utility>

namespace game {

namespace {

// The counts live in the device preferences, not in the panel. OnClaimed reads the same keys, so a
// spelling changed at one end must change at the other.
void Increase(const char* key) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(key, preferences.GetInt(key) + 1);
}

// The counter slot of a reward kind: pack, VIP, coins, sleeves (with hard covers), spins.
int SlotOf(CommonRewardType type) {
    // The slot indexes countTexts, rewardGroups and the totals array in AddReward, so all three
    // must keep this order. Kinds without a slot get -1, which AddReward drops before indexing.
    switch (type) {
        case CommonRewardType::Pack: return 0;
        case CommonRewardType::VIP: return 1;
        case CommonRewardType::Coins: return 2;
        case CommonRewardType::HardCovers:
        case CommonRewardType::Sleeves: return 3;
        case CommonRewardType::FreeSpin: return 4;
        default: return -1;
    }
}

}  // namespace

void MiniGamesPanel::GameStart() {
    const engine::Ref<MiniGamesPanel> self(this);
    NetworkCheck::CheckConnectivity([self](bool connected) {
        if (!self) return;
        if (!connected) return self->ShowNetworkAlert([self] {
            if (self) self->GameStart();
        });
        engine::Time::SetTimeScale(1);
        GameServices::Current().PlaySound(ESoundEffect::MiniGames_ButtonClick);
        if (self->LandpingPage) self->LandpingPage->SetActive(false);
        self->AutoMovement = self->GameOn = true;
        self->streakvalue = self->_statusData ? self->_statusData->c_goals_count : 0;
        // The streak goes on from the server's count. The empty string is neither AddCount nor
        // Reset, so StreakController just redraws: a count of 4 shows 4 and fills 0.4 of the bar.
        self->StreakController("");
        self->field.GameOn = true;
        if (self->ticTacGP) {
            // This call draws the target, so it has to run before TargetMarkerval is read and the
            // ball is set for that cell.
            self->ticTacGP->GameStart();
            self->targetCell = self->ticTacGP->TargetMarkerval;
        }
        self->field.ResetBall(self->targetCell);
        self->PlaceBall();
        self->BallTimerActivate = true;
        self->remaindingTimer = self->_allowed = KickTacToeRules::AllowedSeconds(self->KicksMade());
    }, false);
}

void MiniGamesPanel::Update() {
    const float dt = engine::Time::deltaTime();
    if (BallTimerActivate) StepKickTimer(dt);
    if (AutoMovement) {
        _bar.Step(dt, PowerSpeed);
        if (PowerSlider) PowerSlider->SetValueWithoutNotify(_bar.value);
    }
    field.frozen = infoPopupUIStatus;
    // A paused clock gives dt 0 and leaves the field unstepped. The bar has moved by now, so the
    // field gets this frame's force.
    if (dt > 0) field.Update(dt, _bar.value);
    PlaceBall();
}

void MiniGamesPanel::StepKickTimer(float deltaTime) {
    remaindingTimer -= deltaTime;
    if (BallShotTimerUi) BallShotTimerUi->SetText(KickTacToeRules::TimerLabel(remaindingTimer));
    // The fill is the share of time left: 4 of 10 seconds gives 0.4. GameStart and Reset set
    // _allowed along with remaindingTimer, so a kick starts with a full ring.
    SetRing(remaindingTimer / _allowed, KickTacToeRules::RingFor(remaindingTimer, _allowed));
    if (remaindingTimer > 0) return;
    isTimedOut = true;
    SetRing(1, KickTacToeRules::RingColour::White);
    BallTimerActivate = AutoMovement = false;
    UpdateBallHitIndictator(KicksMade(), "TimeOut");
}

void MiniGamesPanel::KickPointerDown(engine::Vector2 world) {
    if (GameOn && !isTimedOut) field.PointerDown(world);
}

void MiniGamesPanel::KickPointerMove(engine::Vector2 world) {
    if (GameOn && !isTimedOut) field.PointerMove(world);
}

void MiniGamesPanel::KickPointerUp() {
    // The bar keeps the force it had when the finger let the ball go.
    if (!field.PointerUp()) return;
    AutoMovement = false;
    GameServices::Current().PlaySound(ESoundEffect::MiniGames_BallKick);
}

void MiniGamesPanel::UpdateBallHitIndictator(int CountNo, const std::string& HitStatus) {
    if (CountNo < 0 || CountNo >= KICKS) return;
    const bool hit = HitStatus == "Hit";
    // An unknown status leaves before any state is touched, so it neither counts as a kick nor
    // reaches the server.
    if (!hit && HitStatus != "Miss" && HitStatus != "TimeOut") return;
    const auto i = static_cast<std::size_t>(CountNo);
    if (kickMarks[i]) kickMarks[i]->SetColor(engine::Color::White());
    if (kickResults[i]) {
        kickResults[i]->gameObject().SetActive(true);
        kickResults[i]->SetText(hit ? icon::Check : icon::Close);
    }
    BallTimerActivate = false;
    // The streak is raised before the goal is told: with 2 behind it, a hit passes 3 to
    // CorretTargetHit, which then celebrates.
    StreakController(hit ? "AddCount" : "Reset");
    // The goal shows the result; a goal that makes a streak of 3, 5 or 10 celebrates after it.
    if (ticTacGP) {
        if (hit) ticTacGP->CorretTargetHit(streakvalue);
        else if (HitStatus == "Miss") ticTacGP->MissTargetHit();
        else ticTacGP->TimerOverMiss();
    }
    goal_success = hit;
    if (hit) Increase("Mini_Game_Total_Hit");
    ++_kicksThisVisit;
    CheckNetworkAndCallAPI(hit);
    ResetBall(HitStatus);
}

void MiniGamesPanel::StreakController(const std::string& StreakType) {
    if (StreakType == "AddCount") {
        ++streakvalue;
        static const struct { int streak; ESoundEffect sound; const char* key; } MILESTONES[] = {
            {3, ESoundEffect::MiniGames_Streak3, "Mini_Game_Sreak3"},
            {5, ESoundEffect::MiniGames_Streak5, "Mini_Game_Sreak5"},
            {10, ESoundEffect::MiniGames_Streak10, "Mini_Game_Sreak10"}};
        for (const auto& milestone : MILESTONES) {
            if (milestone.streak != streakvalue) continue;
            GameServices::Current().PlaySound(milestone.sound);
            Increase(milestone.key);
            if (StreakInfoUi) StreakInfoUi->SetActive(true);
        }
    } else if (StreakType == "Reset") {
        streakvalue = 0;
    }
    if (StreakCountUi) StreakCountUi->SetText(std::to_string(streakvalue));
    if (SreakFillImage) SreakFillImage->SetFillAmount(static_cast<float>(streakvalue) / 10.0f);
}

void MiniGamesPanel::CheckNetworkAndCallAPI(bool goal) {
    // Each kick keeps its own result: a quick miss must not take a goal's reward away.
    _unreported.push_back(goal);
    FlushKicks();
}

void MiniGamesPanel::FlushKicks() {
    // Called after a kick, after an answer and from the retry. With a report already out the call
    // ends here, and the answer's handler goes on with the queue.
    if (_sending || _unreported.empty()) return;
    const engine::Ref<MiniGamesPanel> self(this);
    NetworkCheck::CheckConnectivity([self](bool connected) {
        // Tested again because _sending is set only in SendKick: two checks may have been running,
        // and the first to finish may have sent the kick already.
        if (!self || self->_unreported.empty() || self->_sending) return;
        if (connected) return self->SendKick(self->_unreported.front());
        // Play stops; the kicks stay queued and go out once the connection is back.
        self->GameOn = self->field.GameOn = false;
        self->BallTimerActivate = self->AutoMovement = false;
        self->ShowNetworkAlert([self] {
            if (self) self->FlushKicks();
        });
    }, false);
}

void MiniGamesPanel::SendKick(bool goal) {
    if (!_statusData) return;
    _sending = true;
    UpdateKickTacToeBody body;
    body.attributes.u_game_id = _statusData->_id;
    body.attributes.is_goal = goal;
    EndpointsOf<KickTacToeAPI>().UpdateGameKicks(true, body, [self = engine::Ref<MiniGamesPanel>(this), goal](bool ok, UpdateKickData data, bool isTimeout) {
        if (!self) return;
        // Cleared before the branches below, as FlushKicks does nothing while it is set.
        self->_sending = false;
        // No reply: the kick stays first in the queue for the retry.
        if (isTimeout) {
            self->GameOn = self->field.GameOn = false;
            self->BallTimerActivate = self->AutoMovement = false;
            return self->ShowNetworkAlert([self] {
                if (self) self->FlushKicks();
            });
        }
        // Any answer, even a refusal, takes the kick off the queue, so one refused report cannot
        // block those behind it. Only an accepted one reaches OnKickReply.
        if (!self->_unreported.empty()) self->_unreported.pop_front();
        if (ok) self->OnKickReply(goal, data);
        if (!self->_unreported.empty()) return self->FlushKicks();
        // With the queue empty, an end that was held back can go on. Otherwise a game stopped by a
        // lost connection, with GameOn false but still Started, plays on.
        if (self->_endWaiting || self->KicksMade() >= KICKS) self->CallClaimStatus();
        else if (!self->GameOn && self->GamePlayState == GameState::Started) self->Resume();
    });
}

// A goal is booked twice: AddReward feeds the counters on screen and in analytics, while
// totalBaskets feeds the reward pop-ups and decides in CallClaimStatus whether there is anything
// to claim.
void MiniGamesPanel::OnKickReply(bool goal, const UpdateKickData& data) {
    if (!goal) return;
    const CommonRewardType type = KickTacToeRules::GetRewarddType(data.type);
    AddReward(type, data.count);
    ActiveteTextBG(type, data.count);
    TicTacToeBasket basket;
    basket.typ = data.type;
    basket.cnt = data.count;
    KickTacToeRules::AddBasketToTotalRewards(totalBaskets, basket);
}

void MiniGamesPanel::AddReward(CommonRewardType type, int count) {
    const int slot = SlotOf(type);
    if (slot < 0) return;
    int* totals[] = {&totalPack, &totalVIP, &totalCoins, &totalSleeves, &totalspinWheel};
    *totals[slot] += count;
    // Both cover kinds share one counter on screen, but the claim's analytics need them apart.
    // Starting from zero, 2 hard covers and 1 sleeve make totalSleeves 3, totalHardClovesClaim 2
    // and totalSleevesClaim 1.
    if (type == CommonRewardType::HardCovers) totalHardClovesClaim += count;
    if (type == CommonRewardType::Sleeves) totalSleevesClaim += count;
    const auto i = static_cast<std::size_t>(slot);
    if (rewardGroups[i]) rewardGroups[i]->SetAlpha(1);
    if (countTexts[i]) countTexts[i]->SetText(std::to_string(*totals[slot]));
}

void MiniGamesPanel::ActiveteTextBG(CommonRewardType type, int count) {
    const auto banner = KickTacToeRules::BannerText(type, count);
    if (banner && rewardText) rewardText->SetText(*banner);
    if (rewardText) rewardText->gameObject().SetActive(true);
}

void MiniGamesPanel::ResetBall(const std::string& val) {
    // A hit holds longer: the ball is back 2.1 + 1.3 = 3.4 seconds after it, against 2.6 after a
    // miss or timeout. A streak's celebration, begun half a second after the hit, starts well
    // within the first wait.
    const float wait = val == "Hit" ? 2.1f : 1.3f;
    engine::Invoke(*this, "NextTarget", wait, [this] {
        if (GameOn && ticTacGP) targetCell = ticTacGP->SwitchTargetMarker();
        engine::Invoke(*this, "BallBack", 1.3f, [this] {
            field.ResetBall(targetCell);
            if (ticTacGP) ticTacGP->Reset();
            Reset();
            if (KicksMade() >= KICKS) CallClaimStatus();
        });
    });
}

void MiniGamesPanel::Reset() {
    isTimedOut = false;
    if (StreakInfoUi) StreakInfoUi->SetActive(false);
    if (rewardText) rewardText->gameObject().SetActive(false);
    // Stopped or finished play gets its texts hidden but no running timer. Resume calls again with
    // GameOn on to start it.
    if (!GameOn || KicksMade() >= KICKS) return;
    remaindingTimer = _allowed = KickTacToeRules::AllowedSeconds(KicksMade());
    SetRing(1, KickTacToeRules::RingColour::White);
    BallTimerActivate = AutoMovement = true;
}

void MiniGamesPanel::CallClaimStatus() {
    // Both the ball's return and the last report's answer can lead here; the cancel leaves one
    // pending end, counted from the later call.
    engine::CancelInvoke(*this, "EndOfGame");
    BallTimerActivate = AutoMovement = false;
    GameOn = field.GameOn = false;
    // The last kicks' rewards are in only once their reports are answered.
    _endWaiting = !_unreported.empty() || _sending;
    // SendKick's handler calls again once the queue is empty: if the ball returns while the last
    // report is out, the wait ends with its answer.
    if (_endWaiting) return;
    engine::Invoke(*this, "EndOfGame", 2.0f, [this] {
        if (!totalBaskets.empty()) return ShowClaimButton();
        // Nothing won: the server should close the game; stop asking after a few reads.
        if (++_endPolls > END_POLLS) return;
        // The count is carried across HardReset so that the limit holds over successive reads:
        // END_POLLS of them are made, and the next end stops.
        const int polls = _endPolls;
        HardReset();
        _endPolls = polls;
        GetKickTacToeUserStatusAPI();
    });
}

void MiniGamesPanel::ShowClaimButton() {
    if (ClaimButton) ClaimButton->SetActive(true);
    RewardState = RewardClaminState::Started;
}

void MiniGamesPanel::ClaimGameKickApi() {
    if (_claimOut || !_statusData) return;
    const engine::Ref<MiniGamesPanel> self(this);
    NetworkCheck::CheckConnectivity([self](bool connected) {
        // Two taps can both pass the first test while their checks run; the second to finish stops
        // here.
        if (!self || self->_claimOut) return;
        if (!connected) return self->ShowNetworkAlert([self] {
            if (self) self->ClaimGameKickApi();
        });
        // The button hides while the claim is out, so it cannot be claimed twice.
        self->_claimOut = true;
        if (self->ClaimButton) self->ClaimButton->SetActive(false);
        MiniGameHost::StartSpinner();
        EndpointsOf<KickTacToeAPI>().ClaimKickTacToeRewards(true, self->_statusData->_id, [self](bool ok, MysteryBoxClaimData data, bool isTimeout) {
            MiniGameHost::StopSpinner();
            if (!self) return;
            self->_claimOut = false;
            if (ok) return self->OnClaimed(data);
            if (self->ClaimButton) self->ClaimButton->SetActive(true);
            if (isTimeout) MiniGameHost::ShowInformation("INFO", "failure in Claiming .Try again", nullptr);
        });
    }, false);
}

void MiniGamesPanel::OnClaimed(const MysteryBoxClaimData& data) {
    RewardState = RewardClaminState::Progress;
    std::vector<Card> cards;
    for (const auto& pack : data.pack) cards.insert(cards.end(), pack.cards.begin(), pack.cards.end());
    nlohmann::ordered_json event = {{"GameId", _statusData ? _statusData->_id : ""}};
    const std::pair<const char*, int> counts[] = {
        {"Packs", totalPack}, {"Coins", totalCoins}, {"Sleeves", totalSleevesClaim}, {"HardCovers", totalHardClovesClaim},
        {"VIP", totalVIP}, {"FreeSpin", totalspinWheel},
        {"Hits", engine::Preferences::Instance().GetInt("Mini_Game_Total_Hit")},
        {"Streak3", engine::Preferences::Instance().GetInt("Mini_Game_Sreak3")},
        {"Streak5", engine::Preferences::Instance().GetInt("Mini_Game_Sreak5")},
        {"Streak10", engine::Preferences::Instance().GetInt("Mini_Game_Sreak10")}};
    for (const auto& [name, value] : counts)
        if (value != 0) event[name] = value;
    AnalyticsManager::FireAnalyticsEvent("Kick", event);
    ResetMiniGameConstant();
    // Comes last because Show, when it has no pop-up, calls RewardClaimDoneListener at once, which
    // resets the panel.
    TicTacToeRewardPopUpController::Show(this, KickTacToeRules::RewardsOrderBy(totalBaskets), std::move(cards));
}

void MiniGamesPanel::RewardClaimDoneListener() {
    RewardState = RewardClaminState::Claimed;
    GamePlayState = GameState::Completed;
    HardReset();
    GetKickTacToeUserStatusAPI();
}

void MiniGamesPanel::ShowNetworkAlert(std::function<void()> retry) {
    MiniGameHost::ShowNetworkAlert(std::move(retry));
}

void MiniGamesPanel::SetRing(float fill, KickTacToeRules::RingColour colour) {
    if (!TimerAnimationImage) return;
    TimerAnimationImage->SetFillAmount(fill);
    using KickTacToeRules::RingColour;
    TimerAnimationImage->SetColor(colour == RingColour::White   ? engine::Color::White()
                                  : colour == RingColour::Amber ? engine::Color::FromBytes(252, 185, 65, 255)
                                                                : engine::Color::FromBytes(230, 57, 70, 255));
}

void MiniGamesPanel::PlaceBall() {
    auto toScreen = [](engine::Vector2 world) {
        // The canvas origin lies at FIELD_CENTRE_Y: a ball at that height gets y 0, one unit
        // higher gets PIXELS_PER_UNIT. The target mark uses the same mapping, so the two line up.
        return engine::Vector2{world.x * PIXELS_PER_UNIT, (world.y - FIELD_CENTRE_Y) * PIXELS_PER_UNIT};
    };
    if (ball) {
        if (ball->activeSelf() != field.BallShown()) ball->SetActive(field.BallShown());
        ball->transform().SetAnchoredPosition(toScreen(field.BallPosition()));
        ball->transform().SetLocalScale({field.BallScale(), field.BallScale(), 1});
    }
    if (targetMark) targetMark->transform().SetAnchoredPosition(toScreen(KickField::CellCentre(targetCell)));
}

void MiniGamesPanel::Resume() {
    // Set first, since Reset returns early without GameOn. The kick gets its full time again.
    GameOn = field.GameOn = true;
    Reset();
}

}  // namespace game
