/*
 * Runs the contest details view against the devserver's sample contests: its teams, leaderboard
 * and games tabs, and the line-up, reward, breakdown and tutorial views opened from it. A test
 * first waits until the hub lists the contest, then opens the view with that data and waits for
 * the replies before reading any cell. The server's request log shows which rank ranges and clock
 * readings were really asked. The reward's skins are checked on a view filled by hand.
 */
#include "contest/ContestScreenFixture.h"

#include "src/contest/ContestScreens.h"
#include "src/contest/details/ContestDetailsView.h"
#include "src/contest/details/ContestLeaderBoardScroll.h"
#include "src/contest/details/ContestLeaderCell.h"
#include "src/contest/details/GridContestLeader.h"
#include "src/contest/details/ContestLeaderboardDetailView.h"
#include "src/contest/details/ContestTeamView.h"
#include "src/contest/details/DetailsCells.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/contest/rewards/ContestRewardItem.h"
#include "src/contest/rewards/ContestWonReward.h"
#include "src/contest/tutorial/ContestTutorial.h"

#include "engine/device/AppLifecycle.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Helpers shared by the tests. Tabs are numbered 0 for teams, 1 for the leaderboard and 2 for
// games, both when opening and when toggling.
class ContestDetailsTest : public ContestScreenTest {
protected:
    // The contest from the list, as the hub has it.
    ContestData ContestOf(const std::string& id) {
        ContestData found;
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. If the contest
        // never turns up, the test is marked failed and goes on with an empty contest.
        EXPECT_TRUE(Until([&] {
            auto* hub = Find<MultiContestManager>();
            for (const ContestData& contest : hub ? hub->contests() : std::vector<ContestData>{})
                if (contest.contest_id == id) found = contest;
            return !found.contest_id.empty();
        })) << "the hub lists " << id;
        return found;
    }
    // The view is looked up one frame after opening; its data may still be on the way, so callers
    // wait for the rows they need.
    ContestDetailsView* Open(const ContestData& contest, int tab) {
        ContestScreens::OpenDetails(contest, tab);
        harness.StepFrames(1);
        return Find<ContestDetailsView>();
    }
    // The leaderboard requests' rank ranges, in order.
    std::vector<std::string> BoardRanges() const {
        // A range missing from the query shows as an empty text, so a malformed request still
        // appears in the list.
        std::vector<std::string> ranges;
        for (const auto& request : server->Requests())
            if (request.path.find("/leaderboard/contest/") != std::string::npos)
                ranges.push_back(request.QueryValue("range_from").value_or("") + "-" + request.QueryValue("range_to").value_or(""));
        return ranges;
    }
    ContestLeaderBoardScroll& Board(ContestDetailsView& view) { return *view.leaderScroll; }
    static engine::ScrollRect& Scroll(ContestLeaderBoardScroll& board) { return *board.tableView->Table()->ScrollViewRect(); }
    // Scrolls down from the top until the row is in view; its cell, or null when it never shows.
    ContestLeaderCell* ScrollToRow(ContestLeaderBoardScroll& board, int index) {
        // Position 1 is the top and 0 the bottom. Steps of 0.001 with a frame each give the table
        // time to place its cells; the scroll stays where the row was found.
        for (float at = 1; at >= 0 && !board.tableView->ShownCell(index); at -= 0.001f) {
            Scroll(board).SetVerticalNormalizedPosition(at);
            harness.StepFrames(1);
        }
        return board.tableView->ShownCell(index);
    }
    std::size_t ClockReads() const {
        std::size_t reads = 0;
        // The comparison yields true or false, which adds one or nothing.
        for (const auto& request : server->Requests()) reads += request.path.find("/time-stamp") != std::string::npos;
        return reads;
    }
};

TEST_F(ContestDetailsTest, TheLeaderboardPutsTheUsersRowFirstAndPagesOnToItsEnd) {
    ASSERT_TRUE(started);
    ContestDetailsView* view = Open(ContestOf("done-cup"), 1);
    ASSERT_NE(view, nullptr);
    ContestLeaderBoardScroll& board = Board(*view);
    // The first page holds ranks 1 to 200, and the user's own row is put on top, hence 201.
    ASSERT_TRUE(Until([&] { return board.items().size() == 201; }));
    // The user's team (rank 42) first and again at its rank; only its rows offer the reward.
    ContestLeaderCell* own = board.tableView->ShownCell(0);
    ContestLeaderCell* first = board.tableView->ShownCell(1);
    ASSERT_TRUE(own && first);
    EXPECT_EQ(own->rankText->text(), "42");
    EXPECT_EQ(first->rankText->text(), "1");
    EXPECT_TRUE(own->rewardButton->gameObject().activeSelf());
    EXPECT_FALSE(first->rewardButton->gameObject().activeSelf());
    EXPECT_EQ(first->teamText->text(), "TEAM 1");
    EXPECT_EQ(first->pointsText->text(), "998.5");
    // The extra row at index 0 shifts the rest by one, so index 42 holds rank 42.
    ContestLeaderCell* again = ScrollToRow(board, 42);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->rankText->text(), "42");
    EXPECT_TRUE(again->rewardButton->gameObject().activeSelf());
    EXPECT_EQ(BoardRanges().size(), 1u);  // row 42 is far from the end

    // The end of the list asks the next range, one at a time, until a page comes back empty.
    for (std::size_t rows : {402u, 451u, 451u}) {
        Scroll(board).SetVerticalNormalizedPosition(0);
        board.OnRowShown(static_cast<int>(board.items().size()) - 1);  // a second sight while one is out asks nothing
        ASSERT_TRUE(Until([&] { return !board.pager().isFetching(); }));
        // Runs what is still queued for the main thread, so the page is in the list before it is
        // counted.
        MainThreadQueue::Drain();
        EXPECT_EQ(board.items().size(), rows);
        // Back to the top, so that the next round brings the last row into view anew.
        Scroll(board).SetVerticalNormalizedPosition(1);
    }
    // After the empty page the last row may come into view again without a fifth request.
    board.OnRowShown(450);
    harness.StepFrames(2);
    EXPECT_EQ(BoardRanges(), (std::vector<std::string>{"1-200", "201-401", "402-602", "451-651"}));

    // Back on TEAMS and then LEADERBOARD: the rows fetched stay, nothing is asked again.
    view->OnPannelToggle(0);
    // Waiting for the team rows makes sure the other tab was really loaded before switching back.
    ASSERT_TRUE(Until([&] { return !view->teamRows().empty(); }));
    view->OnPannelToggle(1);
    harness.StepFrames(2);
    EXPECT_EQ(BoardRanges().size(), 4u);
    EXPECT_TRUE(board.gameObject().activeSelf());
}

TEST_F(ContestDetailsTest, TheLeaderboardReusesAFewRowCellsForAllItsRows) {
    ASSERT_TRUE(started);
    ContestDetailsView* view = Open(ContestOf("done-cup"), 1);
    ASSERT_NE(view, nullptr);
    ContestLeaderBoardScroll& board = Board(*view);
    ASSERT_TRUE(Until([&] { return board.items().size() == 201; }));
    // Sweeps top to bottom; the last pages come in on the way. Every row is shown at some point,
    // each in a cell that shows its own rank.
    std::vector<bool> shown(451, false);
    // Pages arriving during a sweep lengthen the list, and the same scroll position then means
    // another row. Later sweeps cover the rows skipped that way.
    for (int sweep = 0; sweep < 4; ++sweep) {
        // The loop runs slightly below 0 and the position is clamped, so that rounding in the
        // float steps cannot leave out the very bottom.
        for (float at = 1; at > -0.002f; at -= 0.002f) {
            Scroll(board).SetVerticalNormalizedPosition(std::max(at, 0.0f));
            harness.StepFrames(1);
            // No page may be on its way while the rows are compared, or the list could change
            // between items and cells.
            ASSERT_TRUE(Until([&] { return !board.pager().isFetching(); }));
            for (std::size_t i = 0; i < board.items().size() && i < shown.size(); ++i)
                if (const ContestLeaderCell* cell = board.tableView->ShownCell(static_cast<int>(i))) {
                    shown[i] = true;
                    // Catches a reused cell that still shows its former row. Row 0 is compared
                    // with the user's own rank, not with its index.
                    ASSERT_EQ(cell->rankText->text(), std::to_string(board.items()[i].rank)) << i;
                }
        }
    }
    EXPECT_EQ(board.items().size(), 451u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), false), 0);
    // About a screenful of cells (and the template) for 451 rows.
    EXPECT_LE(engine::GameObject::FindObjectsOfType<ContestLeaderCell>(true).size(), 12u);
}

TEST_F(ContestDetailsTest, TeamsGamesAndTheLineUp) {
    ASSERT_TRUE(started);
    ContestDetailsView* view = Open(ContestOf("live-derby"), 0);
    ASSERT_NE(view, nullptr);
    // The user has a single team in this contest.
    ASSERT_TRUE(Until([&] { return view->teamRows().size() == 1; }));
    const ContestTeamsCell& team = *view->teamRows()[0];
    EXPECT_EQ(team.nameText->text(), "TEAM 1");
    EXPECT_EQ(team.multiplierText->text(), "MULTIPLIER 37/100");
    EXPECT_EQ(view->participantsText->gameObject().activeSelf(), false);  // no seat limit

    // A live contest's countdown is over: "LIVE", no new team, and its line-up cannot change.
    ASSERT_TRUE(Until([&] { return view->isTimeOver(); }));
    EXPECT_EQ(view->countdownText->text(), "LIVE");
    EXPECT_FALSE(view->createTeamButton->gameObject().activeSelf());

    view->OnPannelToggle(2);
    ASSERT_TRUE(Until([&] { return view->gameRows().size() == 3; }));
    struct Row {
        const char* centre;
        bool homeShown, awayShown;
        const char* homeTag;
    };
    // The first game is decided and tags both sides, the second has a score but no tags, and the
    // third is still to be played and shows "VS" with a countdown.
    const Row rows[] = {{"21:17", true, true, "WON"}, {"10:10", false, false, ""}, {"VS", false, false, ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ContestGameCell& game = *view->gameRows()[i];
        EXPECT_EQ(game.centreText->text(), rows[i].centre) << i;
        // activeInHierarchy also counts the parents, so a tag inside a hidden group is rightly
        // taken as hidden.
        EXPECT_EQ(game.homeTag->gameObject().activeInHierarchy(), rows[i].homeShown) << i;
        EXPECT_EQ(game.awayTag->gameObject().activeInHierarchy(), rows[i].awayShown) << i;
        if (rows[i].homeShown) EXPECT_EQ(game.homeTag->text(), rows[i].homeTag);
    }
    EXPECT_EQ(view->gameRows()[0]->awayTag->text(), "LOST");
    EXPECT_EQ(view->gameRows()[2]->countdownText->text(), "1 DAY");
    EXPECT_TRUE(view->gameRows()[2]->timer->activeSelf());

    view->OnPannelToggle(0);
    // The rows are made anew when the teams are in.
    ASSERT_TRUE(Until([&] { return !view->loadingIndicator->activeSelf() && view->teamRows().size() == 1; }));
    view->teamRows()[0]->OnEditTeamAction();
    ASSERT_TRUE(Until([&] { return Find<ContestTeamView>() != nullptr; }));
    const ContestTeamView& lineUp = *Find<ContestTeamView>();
    // The contest is already live, so the line-up is for viewing only.
    EXPECT_FALSE(lineUp.editButton->gameObject().activeSelf());
    EXPECT_EQ(lineUp.tiles[0]->nameText->text(), "Sam Arm");
    EXPECT_EQ(lineUp.tiles[0]->multiplierText->text(), "12x");
    EXPECT_TRUE(lineUp.tiles[0]->captainMark->activeSelf());
    EXPECT_EQ(lineUp.tiles[2]->nameText->text(), "-");  // RB2 is empty
    EXPECT_FALSE(lineUp.tiles[2]->captainMark->activeSelf());
}

TEST_F(ContestDetailsTest, TheWonRewardAndTheBreakdownFromTheUsersRow) {
    ASSERT_TRUE(started);
    ContestDetailsView* view = Open(ContestOf("live-derby"), 1);
    ASSERT_NE(view, nullptr);
    ContestLeaderBoardScroll& board = Board(*view);
    // Row 1 in view means the page has come in and the user's row 0 above it can be pressed too.
    ASSERT_TRUE(Until([&] { return board.tableView->ShownCell(1) != nullptr; }));
    board.tableView->ShownCell(0)->RewardButtonAction();
    ASSERT_TRUE(Until([&] { return Find<ContestWonReward>() != nullptr; }));
    ContestWonReward& won = *Find<ContestWonReward>();
    // Rank 42 of a running contest won nothing yet.
    EXPECT_TRUE(won.noRewardsGroup->activeSelf());
    EXPECT_FALSE(won.rewardsGroup->activeSelf());
    EXPECT_EQ(won.noRewardsText->text(), "LIVE GAME IS RUNNING\n\nCOME BACK LATER");
    // The reward view is closed before the next row is tapped, so the breakdown opens on its own.
    won.CloseButtonAction();

    // Tapping a row opens its breakdown, while the reward has a button of its own on the user's
    // rows.
    board.tableView->ShownCell(1)->TapAction();
    ASSERT_TRUE(Until([&] { return Find<ContestLeaderboardDetailView>() != nullptr; }));
    const ContestLeaderboardDetailView& breakdown = *Find<ContestLeaderboardDetailView>();
    EXPECT_EQ(breakdown.nameText->text(), "FAN FIVE");
    ASSERT_EQ(breakdown.cells().size(), 3u);
    EXPECT_EQ(breakdown.cells()[0]->pointsText->text(), "12.25");
    // The multiplier, like the points, belongs to the player in the first cell, who is also the
    // captain.
    EXPECT_EQ(breakdown.cells()[0]->multiplierText->text(), "11x");
    EXPECT_TRUE(breakdown.cells()[0]->captainMark->activeSelf());
    EXPECT_FALSE(breakdown.cells()[1]->captainMark->activeSelf());
}

TEST_F(ContestDetailsTest, TheWonRewardTakesTheSkinOfItsRank) {
    struct Case {
        const char* rank;
        bool shown;
        RewardSkin skin;
        const char* rankText;
    };
    // The rank arrives as text. "1" and "3" have skins of their own and "12" takes the common one;
    // a rank that is no number, or is empty, shows no reward even though the data holds 500 coins.
    const Case cases[] = {{"1", true, RewardSkin::Gold, "1"}, {"3", true, RewardSkin::Bronze, "3"},
                          {"12", true, RewardSkin::Other, "12"}, {"first", false, RewardSkin::Other, ""}, {"", false, RewardSkin::Other, ""}};
    for (const Case& c : cases) {
        auto* won = engine::Resources::Instantiate(ContestWonReward::TEMPLATE_PATH, frame->topCanvas.get())->GetComponent<ContestWonReward>();
        UserRewardsData data;
        data.name = "Done cup";
        data.rank = c.rank;
        data.team_number = 2;
        data.reward_status = "PROCESSED";
        data.rewards.resize(1);
        data.rewards[0].type = "coins";
        data.rewards[0].count = 500;
        won->SetWonData(data);
        EXPECT_EQ(won->rewardsGroup->activeSelf(), c.shown) << c.rank;
        if (!c.shown) {
            EXPECT_EQ(won->noRewardsText->text(), "NO REWARDS\n\nBETTER LUCK NEXT TIME") << c.rank;
            // Without a reward shown there is no item to look at, so the remaining checks are left
            // out.
            continue;
        }
        ASSERT_TRUE(won->item) << c.rank;
        EXPECT_EQ(won->item->skin, c.skin) << c.rank;
        EXPECT_EQ(won->item->rankText->text(), c.rankText);
        EXPECT_EQ(won->item->slotTexts, std::vector<std::string>{"500 COINS"});
        EXPECT_EQ(won->teamText->text(), "TEAM 2");
    }
}

TEST_F(ContestDetailsTest, TheTeamTutorialShowsOnceWhereAnotherTeamMayBeAdded) {
    ASSERT_TRUE(started);
    ContestData open = ContestOf("live-derby");
    // The sample contest is live, and a live one takes no new team. The test's copy is set back to
    // SCHEDULED and its freeze time moved 48 hours on, in milliseconds, so that the countdown is
    // still running.
    open.status = "SCHEDULED";
    open.freez_time += 48LL * 3600 * 1000;
    ContestDetailsView* view = Open(open, 0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Until([&] { return Find<ContestTutorial>() != nullptr; }));
    ContestTutorial& tutorial = *Find<ContestTutorial>();
    // Step 5 is the team tutorial's only step: it opens straight at it, offers no skip, and the
    // next button closes it.
    EXPECT_EQ(tutorial.stepCount, 5);
    EXPECT_EQ(tutorial.tutorialHandText->text(), "Increase your chance of winning the contest by creating multiple team");
    EXPECT_FALSE(tutorial.skipButtonObject->activeSelf());
    // The key is present while the tutorial is still on screen, so closing it is not what marks it
    // as seen.
    EXPECT_TRUE(engine::Preferences::Instance().HasKey("contest_team_tutorial_completed"));
    EXPECT_TRUE(view->createTeamButton->gameObject().activeSelf());
    tutorial.NextButtonAction();
    harness.StepFrames(1);
    EXPECT_EQ(Find<ContestTutorial>(), nullptr);
}

// Back from a pause the countdown asks the server's time again.
TEST_F(ContestDetailsTest, AResumedCountdownReadsTheServersTimeAgain) {
    ASSERT_TRUE(started);
    ContestDetailsView* view = Open(ContestOf("free-week"), 0);
    ASSERT_NE(view, nullptr);
    // The first clock reading must have been asked and turned into a text; otherwise that late
    // request could be taken for the one after the pause.
    ASSERT_TRUE(Until([&] { return ClockReads() >= 1 && !view->countdownText->text().empty(); }));
    const std::size_t before = ClockReads();
    engine::AppLifecycle::Instance().SetPaused(true);
    // Pause and return happen without a frame in between, and still have to cause a new reading.
    engine::AppLifecycle::Instance().SetPaused(false);
    EXPECT_TRUE(Until([&] { return ClockReads() > before; }));
    // The new time must leave the countdown of this contest running.
    EXPECT_FALSE(view->isTimeOver());
}

}  // namespace
}  // namespace game::testing
