/*
 * Plays the pack-battle screen as a user would, by taps and waits: a full battle from the landing
 * view to the summary, the leaderboard, and the walkthrough of a first battle. Checks look at
 * labels and active objects, at the match behind the screen and at the requests logged by the
 * fixture. The harness steps the frames, so a test waits with a limit for a label or a state
 * before it goes on. Object paths start at the canvas that the fixture names MainCanvas.
 */
#include "packwars/BotBattleScreenFixture.h"

#include "src/core/GameServices.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/leaderboard/LeaderBoardAlertView.h"
#include "src/packwars/leaderboard/PackWarLeaderBoard.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/MatchSession.h"

#include "engine/device/Preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

TEST_F(BotBattleScreenTest, AUserTakesAnOwnedPackWaitsAloneAndPlaysTheBotToTheSummary) {
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    // The history: 10 played, 6 won, 1 drawn shows 3 lost.
    EXPECT_EQ(harness.TextOf(root + "LandingView/Rank/Value").value_or(""), "12");
    EXPECT_EQ(harness.TextOf(root + "LandingView/BattleWon/Value").value_or(""), "6");
    EXPECT_EQ(harness.TextOf(root + "LandingView/BattleLost/Value").value_or(""), "3");
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive(root + "LandingView"));
    ASSERT_TRUE(harness.Tap("MY PACKS"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
    // A row that shows does not yet prove that its button takes a tap, so that is waited for
    // separately. The result of FindTarget is dereferenced, so PLAY has to exist by now.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2))
        << harness.WhyNotTappable(*harness.FindTarget("PLAY"));
    ASSERT_TRUE(harness.Tap("PLAY"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing(MatchSession::FINDING); }, 3)) << harness.Dump();
    EXPECT_TRUE(harness.IsActive(root + "Lobby"));
    EXPECT_FALSE(harness.IsActive(root + "PackWarStoreViewPanel"));
    // Nobody comes: the bot battle starts when the wait is over, not before.
    harness.StepSeconds(13);
    // No create request yet means the wait for another player is still running. With the 8 seconds
    // allowed below, the bot battle has to start between about 13 and 21 seconds.
    EXPECT_EQ(Count("http://pw.test/create"), 0);
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("YOUR TURN TO PLACE A CARD"); }, 8));
    EXPECT_EQ(Count("http://pw.test/create"), 1);
    EXPECT_FALSE(harness.IsActive(root + "Lobby"));
    EXPECT_TRUE(harness.IsActive(root + "RunningView"));
    EXPECT_FALSE(harness.IsActive(root + "TabsPanel"));
    int played = 0;
    for (int round = 1; round <= 5; ++round) {
        // On the user's turn: a card, and on an opening card the first two parameters.
        const auto myTurn = [] {
            // Looked up afresh on each call, because the view, its controller and the match can
            // each still be null.
            const auto& view = PackwarsViewController::instance;
            const BattleMatch* match = view && view->gameController ? view->gameController->Match() : nullptr;
            // More than 3 seconds must be left, since the match ignores taps near the end of a
            // turn and the ones below take a few frames.
            return match && match->IsMyTurn() && match->TurnSecondsLeft() > 3 && !match->IsUserCardConfirmed();
        };
        // Ends on either event: a turn the user can still play, or a round already posted without
        // the test's taps.
        ASSERT_TRUE(harness.StepUntil([&] { return myTurn() || exchanges >= round; }, 40)) << round;
        if (exchanges < round) {
            ASSERT_TRUE(harness.Tap(root + "RunningView/Hand/HandCard1")) << round;
            harness.StepFrames(2);
            // These two taps are not asserted: when the bot has opened the round, its parameters
            // stand and the user has none to choose.
            harness.Tap(root + "RunningView/Speed");
            harness.Tap(root + "RunningView/Power");
            harness.StepFrames(2);
            ASSERT_TRUE(harness.Tap("CONFIRM")) << round;
            ++played;
        }
        ASSERT_TRUE(harness.StepUntil([&] { return exchanges >= round; }, 40)) << round;
    }
    // Rules out a battle that got through its five rounds on expired turns alone.
    EXPECT_GE(played, 2);
    EXPECT_EQ(exchanges, 5);
    // The summary comes from the server's record: won, drawn, lost, won, won.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("BATTLE SUMMARY - YOU WON"); }, 10));
    // The summary is asked for once and not again while the test waits for it.
    EXPECT_EQ(Count("http://pw.test/summary/B9"), 1);
    const std::string popUp = "MainCanvas/BattlePopUp/Panel/";
    // Each side shows the rounds it won, 3 and 1. The drawn round counts for neither and appears
    // as a draw cell.
    EXPECT_EQ(harness.TextOf(popUp + "UserCards/Count").value_or(""), "3 ROUNDS");
    EXPECT_EQ(harness.TextOf(popUp + "OpponentCards/Count").value_or(""), "1 ROUND");
    EXPECT_TRUE(harness.IsActive(popUp + "UserCards/Cards/BattleSummeryDrawCell"));
    EXPECT_TRUE(harness.IsActive(popUp + "Buttons/BattleAgainButton"));
    ASSERT_TRUE(harness.Tap("CLOSE"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(root + "LandingView"); }, 5));
    EXPECT_TRUE(harness.IsActive(root + "TabsPanel"));
    EXPECT_FALSE(harness.IsActive("MainCanvas/BattlePopUp"));
}

TEST_F(BotBattleScreenTest, TheLeaderboardHeadsItsRowsWithTheUsersOwnAndARowOpensItsPlayer) {
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("START PACK BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("LEADERBOARD"));
    const std::string content = root + "LeaderboardView/List/Viewport/Content";
    // The last of the 30 canned rows is p29, so once it is there the page has been filled in.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsActive(content + "/p29"); }, 5));
    EXPECT_FALSE(harness.IsActive(root + "LandingView"));
    engine::GameObject* list = harness.Find(content);
    ASSERT_TRUE(list);
    // 30 rows and the user's own first (ranked 12, from the history), one page asked.
    ASSERT_EQ(list->children().size(), 31u);
    // Row p11 has rank 12 as well, so the first position and the highlight colour are what mark
    // the user's own row.
    const auto* own = list->children().front()->GetComponent<LeaderBoardCell>();
    ASSERT_TRUE(own && own->LeaderPoints && own->LeaderName);
    EXPECT_EQ(own->LeaderPoints->text(), "12");
    EXPECT_EQ(own->LeaderName->color(), LeaderBoardCell::colorSELECT);
    const auto* first = harness.Find(content + "/p0")->GetComponent<LeaderBoardCell>();
    EXPECT_EQ(first->LeaderName->color(), engine::Color::White());
    EXPECT_EQ(Count("http://pw.test/leaders"), 1);
    ASSERT_TRUE(harness.Tap(content + "/p0/Views"));
    harness.StepFrames(2);
    const std::string popUp = "MainCanvas/LeaderBoardAlertView/Panel/";
    EXPECT_EQ(harness.TextOf(popUp + "PlayerNameText").value_or(""), "PLAYER 0");
    EXPECT_EQ(harness.TextOf(popUp + "Wins/Value").value_or(""), "7");
    // The canned row carries no draw count, so 10 played and 7 won leave 3 lost, and 7 of 10 make
    // 70%.
    EXPECT_EQ(harness.TextOf(popUp + "Lost/Value").value_or(""), "3");
    EXPECT_EQ(harness.TextOf(popUp + "WinPercent/Value").value_or(""), "70%");
    ASSERT_TRUE(harness.Tap("CLOSE"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive("MainCanvas/LeaderBoardAlertView"));
    // Leaves time for an unwanted second request to go out before the count is checked again.
    harness.StepSeconds(2);
    EXPECT_EQ(Count("http://pw.test/leaders"), 1);
}

TEST_F(BotBattleScreenTest, AFirstBattleIsWalkedThroughAgainstTheBotAndTheConfirmStepCompletesIt) {
    // Has to come before Boot, because the scene attaches the data handler only if it already
    // holds a user.
    UseFirstTimer();
    ASSERT_TRUE(harness.Boot(SCENE));
    const std::string root = "MainCanvas/PackWarViewPanel/";
    // The intro comes first; its button leads to the start.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("LET'S BATTLE"); }, 5));
    ASSERT_TRUE(harness.Tap("LET'S BATTLE"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("TAP START PACK BATTLE"); }, 1));
    ASSERT_TRUE(harness.Tap("START PACK BATTLE"));
    ASSERT_TRUE(harness.Tap("MY PACKS"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("Rookie Battle Pack"); }, 5));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsTappable(*harness.FindTarget("PLAY")); }, 2));
    ASSERT_TRUE(harness.Tap("PLAY"));
    // The bot battle starts at once, without the lobby or the room service.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("PLACE A CARD OF YOUR HAND"); }, 3));
    EXPECT_FALSE(harness.IsActive(root + "Lobby"));
    EXPECT_EQ(network->RoomCount(), 0);
    const BattleMatch* match = PackwarsViewController::instance->gameController->Match();
    // Read while the step is on screen, to compare after 5 seconds. The same match pointer is used
    // to the end of the test, so the controller must not replace the match meanwhile.
    const int left = match->TurnSecondsLeft();
    harness.StepSeconds(5);
    EXPECT_EQ(match->TurnSecondsLeft(), left) << "the turn waits while the step shows";
    ASSERT_TRUE(harness.Tap(root + "RunningView/Hand/HandCard1"));
    // The walkthrough moves on with the tap it asked for: first the card, then both values, then
    // the confirmation.
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("CHOOSE TWO VALUES TO BATTLE ON"); }, 1));
    ASSERT_TRUE(harness.Tap(root + "RunningView/Speed"));
    ASSERT_TRUE(harness.Tap(root + "RunningView/Power"));
    ASSERT_TRUE(harness.StepUntil([&] { return harness.IsShowing("CONFIRM YOUR CARD"); }, 1));
    ASSERT_TRUE(data.userDataModel);
    // The first battle counts as done once the confirm step shows, before CONFIRM is tapped, both
    // in the user model and in the stored preference.
    EXPECT_EQ(data.userDataModel->is_pack_battle, 1);
    EXPECT_EQ(engine::Preferences::Instance().GetString("PackBattleTutorial"), "true");
    ASSERT_TRUE(harness.Tap("CONFIRM"));
    harness.StepFrames(2);
    EXPECT_FALSE(harness.IsActive(root + "PackWarsTutorial/TutorialPrefab"));
    EXPECT_TRUE(match->IsUserCardConfirmed());
}

}  // namespace
}  // namespace game::testing
