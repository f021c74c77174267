#include "MiniGameScreenFixture.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/minigames/kicktactoe/KickTacToeTemplates.h"
#include "src/minigames/kicktactoe/MiniGameTutorial.h"
#include "src/minigames/kicktactoe/MiniGamesPanel.h"
#include "src/minigames/kicktactoe/TicTacGamePlay.h"
#include "src/minigames/kicktactoe/TicTacToeRewardPopUpController.h"
#include "src/minigames/mysterybox/MysteryBoxTemplates.h"
#include "src/minigames/rewards/MysteryRewardPopUpView.h"
#include "src/net/APIHandler.h"
#include "src/ui/Icons.h"

#include "engine/anim/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace game::testing {
namespace {

// The kick-tac-toe screen against the devserver, as a guest.
class MiniGamesPanelTest : public MiniGameScreenTest {
protected:
    MiniGamesPanelTest() {
        Open([](AppConfig& config, const std::string& base) { config.remoteConfigURLForAchievements = base + "/achievements"; },
             [] {
                 RegisterMysteryBoxTemplates();
                 RegisterKickTacToeTemplates();
             },
             MiniGamesPanel::TEMPLATE_PATH, ScreenId::MiniGames);
    }
    static MiniGamesPanel* Panel() { return engine::GameObject::FindObjectOfType<MiniGamesPanel>(); }
    // The free game opened: the status says so and the landing panel waits for play.
    [[nodiscard]] bool FreeGameOpen() {
        return Until([] { return Panel() && Panel()->Status() && Panel()->Status()->is_free_game && Panel()->LandpingPage->activeSelf(); });
    }
    // Kicks with the given results straight into the screen, waiting for each to be armed again.
    void Kick(const std::string& results) {
        MiniGamesPanel* panel = Panel();
        for (char result : results) {
            ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; })) << "kick " << panel->KicksMade() << " never armed";
            panel->UpdateBallHitIndictator(panel->KicksMade(), result == 'H' ? "Hit" : "Miss");
        }
    }
    AlertView* CurrentAlert() const {
        return ui.alertViewController() ? ui.alertViewController()->CurrentAlertView() : nullptr;
    }
    // What the server heard of this game's kicks, H for a goal, M for a miss.
    std::string Heard() const {
        std::string heard;
        server->WithState([&](nlohmann::ordered_json& state) {
            for (const auto& kick : state["kickTacToe"]["dev-user-1"]["kicks"]) heard += kick["is_goal"].get<bool>() ? 'H' : 'M';
        });
        return heard;
    }

};

TEST_F(MiniGamesPanelTest, AFreshAccountGetsTheFreeGameWithTwentySecondsOnTheTimer) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    EXPECT_EQ(panel->BallShotTimerUi->text(), "20");
    EXPECT_FALSE(panel->Blocker->activeSelf());
    EXPECT_EQ(panel->KicksMade(), 0);
    EXPECT_EQ(panel->GamePlayState, MiniGamesPanel::GameState::Started);
}

TEST_F(MiniGamesPanelTest, TenKicksAreReportedEachGoalKeepsItsRewardAndTheClaimShowsThePopUps) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->GameStart();
    // A goal followed at once by a miss: the goal's reply must still credit its reward.
    Kick("HMHHHMMHHM");
    ASSERT_TRUE(Until([&] { return panel->ClaimButton->activeSelf(); }, 30));
    EXPECT_EQ(panel->UnreportedKicks(), 0u);
    // The server heard the ten kicks in order, and every reward it granted is in the total.
    std::string heard;
    int granted = 0;
    server->WithState([&](nlohmann::ordered_json& state) {
        for (const auto& kick : state["kickTacToe"]["dev-user-1"]["kicks"]) heard += kick["is_goal"].get<bool>() ? 'H' : 'M';
        for (const auto& reward : state["kickTacToe"]["dev-user-1"]["rewards"]) granted += reward["count"].get<int>();
    });
    EXPECT_EQ(heard, "HMHHHMMHHM");
    int shown = 0;
    for (const TicTacToeBasket& line : panel->totalBaskets) shown += line.cnt;
    EXPECT_GT(granted, 0);
    EXPECT_EQ(shown, granted);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Mini_Game_Total_Hit"), 6);
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Mini_Game_Sreak3"), 1);
    EXPECT_EQ(panel->RewardState, MiniGamesPanel::RewardClaminState::Started);
    // The claim hides the button while it is out: a second press sends nothing more.
    panel->ClaimGameKickApi();
    ASSERT_TRUE(Until([] { return engine::GameObject::FindObjectOfType<TicTacToeRewardPopUpController>() != nullptr; }));
    panel->ClaimGameKickApi();
    EXPECT_FALSE(panel->ClaimButton->activeSelf());
    // Each pop-up ends by its time limits even when no animation event comes.
    ASSERT_TRUE(Until([&] {
        auto* view = engine::GameObject::FindObjectOfType<MysteryRewardPopUpView>();
        if (view && view->CoinStepDone() && view->nextButton->IsInteractable()) view->ButtonAction();
        return panel->RewardState == MiniGamesPanel::RewardClaminState::None &&
               !engine::GameObject::FindObjectOfType<TicTacToeRewardPopUpController>();
    }, 60));
    EXPECT_EQ(engine::Preferences::Instance().GetInt("Mini_Game_Total_Hit"), 0);
}

TEST_F(MiniGamesPanelTest, ATimeOutWithTheBallInTheAirIsAMissAndTheBallsLaterLandingIsIgnored) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->GameStart();
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    // A straight kick at full power, the timer running out just after the ball leaves.
    panel->KickPointerDown(KickField::REST);
    panel->KickPointerMove({0, 0.4f});
    panel->KickPointerUp();
    ASSERT_TRUE(panel->field.BallProgress());
    panel->remaindingTimer = 0.01f;
    harness.StepFrames(2);
    EXPECT_TRUE(panel->isTimedOut);
    EXPECT_EQ(panel->KicksMade(), 1);
    EXPECT_EQ(panel->streakvalue, 0);
    EXPECT_EQ(panel->kickResults[0]->text(), icon::Close);
    // The ball flies on and lands while the next kick is prepared: no second result.
    harness.StepSeconds(2.0);
    EXPECT_EQ(panel->KicksMade(), 1);
    ASSERT_TRUE(Until([&] { return !Heard().empty(); }));
    EXPECT_EQ(Heard().front(), 'M');
}

TEST_F(MiniGamesPanelTest, BuyingKicksAsksWithCoinsEqualToTheFeeAndNotWithOneFewer) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    const int fee = panel->Status()->entry_fee;
    ASSERT_GT(fee, 0);
    data.userDataModel->score.coins = fee - 1;
    panel->BuyKickApi("purchase");
    harness.StepFrames(2);
    EXPECT_EQ(CurrentAlert(), nullptr) << "one coin short goes to the coins pop-up";
    data.userDataModel->score.coins = fee;
    panel->BuyKickApi("purchase");
    ASSERT_TRUE(Until([&] { return CurrentAlert() != nullptr; }));
    EXPECT_EQ(CurrentAlert()->titleText->text(), "BUY KICKS");
    EXPECT_NE(CurrentAlert()->descriptionText->text().find(std::to_string(fee) + " COINS"), std::string::npos);
}

TEST_F(MiniGamesPanelTest, KicksWhosePaymentReplyWasLostArePlayedAfterReloadWithoutASecondPayment) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    // The free game is over: the next game waits for coins, and the server loses the payment's reply.
    server->WithState([](nlohmann::ordered_json& state) {
        nlohmann::ordered_json& game = state["kickTacToe"]["dev-user-1"];
        game["paid"] = false;
        game["is_free_game"] = false;
        game["kicks"] = nlohmann::ordered_json::array();
        game["next_free_game"] = 9'000'000'000'000LL;
        state["loseNextPurchaseReplies"] = 1;
    });
    MiniGamesPanel* panel = Panel();
    const std::string gameId = panel->Status()->_id;
    const auto payments = [&] {
        std::size_t count = 0;
        for (const auto& request : server->Requests())
            count += request.method == "PUT" && request.path.ends_with("/" + gameId + "/pay");
        return count;
    };
    const std::size_t freePayments = payments();
    panel->BuyKickApi("purchase");
    ASSERT_TRUE(Until([&] { return CurrentAlert() && CurrentAlert()->titleText->text() == "BUY KICKS"; }));
    CurrentAlert()->RightButtonAction();
    ASSERT_TRUE(Until([&] { return CurrentAlert() && CurrentAlert()->titleText->text() == "INFORMATION"; }));
    EXPECT_EQ(CurrentAlert()->descriptionText->text(), "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE");
    CurrentAlert()->RightButtonAction();  // RELOAD
    ASSERT_TRUE(Until([&] {
        return panel->Status() && panel->Status()->paid && !panel->Status()->is_free_game && panel->LandpingPage->activeSelf();
    })) << "the paid game is played";
    EXPECT_EQ(payments(), freePayments + 1) << "the server's record said the game was paid";
}

TEST_F(MiniGamesPanelTest, TheInfoPopUpFreezesTheKickTimerAfterAThirdOfASecondAndClosingResumesIt) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->GameStart();
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    const float before = panel->remaindingTimer;
    // Frames, not seconds: the harness's seconds are the frozen clock's.
    panel->ShowMiniGameInfo();
    harness.StepFrames(12);
    // Still running a fifth of a second in.
    EXPECT_FALSE(panel->infoPopupUIStatus);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LT(panel->remaindingTimer, before - 0.15f);
    harness.StepFrames(12);
    EXPECT_TRUE(panel->infoPopupUIStatus);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float frozen = panel->remaindingTimer;
    EXPECT_NEAR(frozen, before - 0.3f, 0.05f);
    harness.StepFrames(180);
    EXPECT_EQ(panel->remaindingTimer, frozen);
    ASSERT_NE(CurrentAlert(), nullptr);
    CurrentAlert()->RightButtonAction();
    harness.StepFrames(1);
    EXPECT_FALSE(panel->infoPopupUIStatus);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    harness.StepFrames(30);
    EXPECT_NEAR(panel->remaindingTimer, frozen - 0.5f, 0.05f);
}

TEST_F(MiniGamesPanelTest, TheTutorialShowsItsFiveStepsOnceAndStartsAgainWhenLeftMidway) {
    ASSERT_TRUE(started);
    auto tutorial = [] { return engine::GameObject::FindObjectOfType<MiniGameTutorial>(); };
    ASSERT_TRUE(Until([] { return Panel() != nullptr; }));
    Panel()->ShowMiniGameTutorial();
    ASSERT_NE(tutorial(), nullptr);
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(tutorial()->stepCount, step);
        EXPECT_TRUE(tutorial()->steps[static_cast<std::size_t>(step - 1)]->activeSelf());
        tutorial()->NextButtonAction();
    }
    // Left at step 4: the next entry starts from step 1.
    engine::Destroy(tutorial()->gameObject());
    harness.StepFrames(1);
    Panel()->ShowMiniGameTutorial();
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->stepCount, 1);
    for (int step = 1; step < MiniGameTutorial::STEPS; ++step) {
        EXPECT_TRUE(tutorial()->NextButton->activeSelf()) << step;
        tutorial()->NextButtonAction();
    }
    EXPECT_EQ(tutorial()->stepCount, 5);
    EXPECT_FALSE(tutorial()->NextButton->activeSelf());
    tutorial()->NextButtonAction();
    harness.StepFrames(1);
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_EQ(engine::Preferences::Instance().GetInt(MiniGamesPanel::TUTORIAL_KEY), 1);
    Panel()->ShowMiniGameTutorial();
    harness.StepFrames(1);
    EXPECT_EQ(tutorial(), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(MiniGamesPanelTest, AScriptedSwipeFromTheBallKicksIt) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->LandpingPageMain->SetActive(false);  // the user has entered
    panel->GameStart();
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    engine::GameObject* ball = panel->ball.get();
    ASSERT_TRUE(ball);
    std::string path;
    for (const engine::GameObject* at = ball; at; at = at->parent()) path = at->name() + (path.empty() ? "" : "/" + path);
    std::ostringstream out, err;
    engine::ScriptRunner runner(harness, out, err);
    EXPECT_EQ(runner.Run("drag " + path + " 0 -450\n"), engine::ScriptStatus::Ok) << err.str();
    EXPECT_TRUE(Until([&] { return panel->KicksMade() == 1; })) << "ball at " << panel->field.BallPosition().y;
}

TEST_F(MiniGamesPanelTest, TheGoalShowsEachResultCelebratesAStreakAndLightsUpForTheNextKick) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->GameStart();
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    engine::Animator* goal = panel->ticTacGP->GoalPostAnimatorContorllers.get();
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->enabled());
    const int target = panel->targetCell;
    EXPECT_GE(target, 1);
    EXPECT_LE(target, 9);
    panel->UpdateBallHitIndictator(0, "Miss");
    harness.StepFrames(2);
    EXPECT_EQ(goal->GetCurrentStateName(), "Miss");
    // The ball comes back 1.3 + 1.3 s later; 0.2 s after that the goal lights up for 1.3 s.
    harness.StepSeconds(2.6 + 0.1);
    EXPECT_NE(goal->GetCurrentStateName(), "Highlight");
    harness.StepSeconds(0.2);
    EXPECT_EQ(goal->GetCurrentStateName(), "Highlight");
    harness.StepSeconds(1.3);
    EXPECT_EQ(goal->GetCurrentStateName(), "Idle");
    // Three goals in a row: each shows as a hit, the third celebrates half a second later.
    for (int kick = 1; kick <= 3; ++kick) {
        ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; })) << kick;
        panel->UpdateBallHitIndictator(kick, "Hit");
        harness.StepFrames(2);
        EXPECT_EQ(goal->GetCurrentStateName(), "Hit") << kick;
    }
    harness.StepSeconds(0.4);
    EXPECT_EQ(goal->GetCurrentStateName(), "Hit");
    harness.StepSeconds(0.15);
    EXPECT_EQ(goal->GetCurrentStateName(), "Streak");
    // A time-out shows as its own.
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    panel->remaindingTimer = 0.01f;
    harness.StepFrames(2);
    EXPECT_EQ(goal->GetCurrentStateName(), "TimeOut");
    EXPECT_EQ(panel->kickResults[4]->text(), icon::Close);
    EXPECT_EQ(panel->kickResults[1]->text(), icon::Check);
}

// The grid lights up as play starts and 0.2 s after each ball is put back; the ball sounds as the
// finger lets it go, not as the kick fires; a goal and a miss or time-out sound as the goal shows
// them, and a streak of three 0.5 s after its goal.
TEST_F(MiniGamesPanelTest, AKickPlaysItsSoundsAsTheGoalShowsItsResult) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(FreeGameOpen());
    MiniGamesPanel* panel = Panel();
    panel->LandpingPageMain->SetActive(false);  // the user has entered
    sounds.Clear();
    panel->GameStart();
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    EXPECT_EQ(sounds.Times("MiniGames_GridHighlight"), 1);
    EXPECT_EQ(sounds.Times("MiniGames_BallKick"), 0);

    panel->KickPointerDown(KickField::REST);
    panel->KickPointerMove({0, 0.25f});
    ASSERT_TRUE(panel->field.BallProgress());
    EXPECT_EQ(sounds.Times("MiniGames_BallKick"), 0) << "the kick fired, the finger is still down";
    panel->KickPointerUp();
    EXPECT_EQ(sounds.Times("MiniGames_BallKick"), 1);
    ASSERT_TRUE(Until([&] { return panel->KicksMade() == 1; }));
    const bool scored = panel->kickResults[0]->text() == icon::Check;
    EXPECT_EQ(sounds.Times("MiniGames_GridHit"), scored ? 1 : 0);
    EXPECT_EQ(sounds.Times("MiniGames_GridMiss"), scored ? 0 : 1);
    panel->KickPointerUp();  // a finger lifted with no ball in flight
    EXPECT_EQ(sounds.Times("MiniGames_BallKick"), 1);

    // The ball comes back; the grid lights up 0.2 s later.
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    sounds.Clear();
    harness.StepSeconds(0.15);
    EXPECT_EQ(sounds.Times("MiniGames_GridHighlight"), 0);
    harness.StepSeconds(0.1);
    EXPECT_EQ(sounds.Times("MiniGames_GridHighlight"), 1);

    sounds.Clear();
    panel->UpdateBallHitIndictator(1, "Miss");
    EXPECT_EQ(sounds.Times("MiniGames_GridMiss"), 1);
    EXPECT_EQ(sounds.Times("MiniGames_GridHit"), 0);
    ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; }));
    sounds.Clear();
    panel->remaindingTimer = 0.01f;
    harness.StepFrames(2);
    EXPECT_EQ(sounds.Times("MiniGames_GridMiss"), 1) << "a time-out sounds as a miss";
    EXPECT_EQ(sounds.Times("MiniGames_GridHit"), 0);

    for (int kick = 3; kick <= 5; ++kick) {
        ASSERT_TRUE(Until([&] { return panel->BallTimerActivate; })) << kick;
        sounds.Clear();
        panel->UpdateBallHitIndictator(kick, "Hit");
        EXPECT_EQ(sounds.Times("MiniGames_GridHit"), 1) << kick;
        EXPECT_EQ(sounds.Times("MiniGames_GridMiss"), 0) << kick;
        if (kick < 5) {
            harness.StepSeconds(0.6);
            EXPECT_EQ(sounds.Times("MiniGames_OnStreak"), 0) << "a streak of " << kick - 2;
        }
    }
    harness.StepSeconds(0.4);
    EXPECT_EQ(sounds.Times("MiniGames_OnStreak"), 0);
    harness.StepSeconds(0.15);
    EXPECT_EQ(sounds.Times("MiniGames_OnStreak"), 1);
}

}  // namespace
}  // namespace game::testing
