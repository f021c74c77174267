/*
 * Runs whole contest flows through ContestAPI against a local server and checks the data its
 * callbacks deliver. A reply arrives some time after its call, so each test starts a request and
 * then waits with Until on a flag or counter that the callback changes. The callbacks write into
 * locals of the test by reference, which is why a wait follows each request before those locals
 * are read. The fixture points both contest addresses at the server and signs in before a test
 * body runs.
 */
#include "src/contest/ContestAPI.h"
#include "src/contest/captain/ContestEntry.h"
#include "src/contest/details/LeaderboardPager.h"
#include "src/contest/rewards/RewardTexts.h"

#include "common/DevServerApiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// The contest servers' road against the devserver on loopback.
class ContestDevServerTest : public testing_support::DevServerApiTest {
protected:
    ContestDevServerTest() {
        AppConfig config;
        config.remoteContestsDataURL = base + "/contest-service";
        config.remoteContestseligibleTeamCardsURL = base + "/contest-service/eligible-team-cards";
        Use(config);
        SignIn("contest-api");  // the seat and the team are the user's
    }
    // Built before the constructor body runs, so the addresses set there come into force only
    // after this object exists. It holds a pointer to the api of the base class, which outlives
    // it.
    ContestAPI contest{&api};
};

TEST_F(ContestDevServerTest, SeasonsContestsAndPagedCardsAreServed) {
    ASSERT_TRUE(started);
    std::string season;
    contest.GetAllSeasonMetas([&](bool ok, std::vector<SeasonMetaData> seasons, bool) {
        for (const auto& s : seasons)
            if (ok && season.empty() && s.status == "RUNNING") season = s.id;
        // The placeholder ends the wait when the call fails or no season is running, so the
        // comparison below reports it.
        if (season.empty()) season = "none";
    });
    ASSERT_TRUE(Until([&] { return !season.empty(); }));
    EXPECT_EQ(season, "s-2024");
    std::vector<ContestData> contests;
    bool listed = false;
    contest.GetContestData(EContestType::ALL, EContestSubType::ALL, season, "1",
                           [&](bool ok, EContestSubType, MultiContestResponse reply, bool) {
                               // Set on failure too, so a failed call ends the wait and shows up
                               // as a list that is too short.
                               listed = true;
                               if (ok) contests = reply.data.contest_schedules;
                           });
    ASSERT_TRUE(Until([&] { return listed; }));
    ASSERT_GE(contests.size(), 3u);
    ContestFilterBody body;
    body.attributes.team_position = "flex";
    body.attributes.limit = 60;
    body.attributes.remaining_multiplier = 100;
    std::vector<std::size_t> pages;
    for (int page = 0; page < 2; ++page) {
        body.attributes.page = page;
        contest.GetAllEligibleCards(body, [&](bool ok, std::vector<Card> cards, bool) {
            // 9999 marks a failed page. The second page may hold fewer than 60 cards, so it is
            // only checked to lie below that mark.
            pages.push_back(ok ? cards.size() : 9999);
        });
        // Waiting inside the loop keeps the sizes in page order and leaves one request under way
        // at a time.
        ASSERT_TRUE(Until([&] { return pages.size() == static_cast<std::size_t>(page + 1); }));
    }
    EXPECT_EQ(pages[0], 60u);
    EXPECT_LT(pages[1], 9999u);
}

TEST_F(ContestDevServerTest, AFreeAndAPaidContestAreJoined) {
    ASSERT_TRUE(started);
    CreateTeamBody body;
    body.contest_id = "free-week";
    body.season_id = "s-2024";
    for (Position* slot : {&body.quarter_back, &body.kicker, &body.tight_end, &body.defense}) {
        slot->card_id = "copy";
        slot->multiplier = 1;
    }
    body.quarter_back.captain = true;
    std::vector<int> outcomes;
    ContestEntry::Hooks hooks;
    // Answers yes within the call, so the entry goes on without a user.
    hooks.confirm = [](const std::string&, const std::string&, std::function<void(bool)> answer) { answer(true); };
    hooks.finished = [&](ContestEntry::Outcome outcome) { outcomes.push_back(static_cast<int>(outcome)); };
    ContestData free;
    free.contest_id = "free-week";
    free.season_id = "s-2024";
    free.entry_mode = "FREE";
    // Both entries stay in scope until the test ends, as their replies arrive after Start has
    // returned.
    ContestEntry freeEntry(contest, free, hooks);
    freeEntry.Start(body, false, "", 0);
    ASSERT_TRUE(Until([&] { return outcomes.size() == 1; }));
    ContestData paid = free;
    // The contest id changes in the team body as well as in the contest, since the body is what
    // names the contest to be joined.
    paid.contest_id = body.contest_id = "coin-classic";
    paid.entry_mode = "COINS";
    paid.coin_price = 50;
    ContestEntry paidEntry(contest, paid, hooks);
    // 500 coins cover the price of 50, so the entry is not stopped for lack of coins.
    paidEntry.Start(body, false, "", 500);
    ASSERT_TRUE(Until([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes, (std::vector<int>{static_cast<int>(ContestEntry::Outcome::Joined),
                                          static_cast<int>(ContestEntry::Outcome::Joined)}));
}

TEST_F(ContestDevServerTest, TheLeaderboardPagesToItsEndAndTheOwnTeamsRewardIsRead) {
    ASSERT_TRUE(started);
    LeaderboardPager pager;
    // Seeded with the first range so that its size equals the number of replies due, which the
    // loop below waits for.
    std::vector<LeaderboardPager::Range> asked{LeaderboardPager::FirstRange()};
    int replies = 0;
    contest.GetLeaderBoard("free-week", "me", 1, 200, [&](bool ok, LeaderBoardData page, bool) {
        ++replies;
        if (ok) pager.SetFirstPage(page);
    });
    ASSERT_TRUE(Until([&] { return replies == 1; }));
    // The own row comes first, followed by ranks 1 to 200. Rank n therefore sits at index n, and
    // the user shows up again at index 5.
    ASSERT_EQ(pager.rows().size(), 201u);
    EXPECT_EQ(pager.rows()[0].user_id, "me");
    EXPECT_EQ(pager.rows()[5].user_id, "me") << "again at rank 5";
    while (auto range = pager.NextRange(static_cast<int>(pager.rows().size()) - 1)) {
        asked.push_back(*range);
        contest.GetLeaderBoard("free-week", "me", range->from, range->to, [&](bool ok, LeaderBoardData page, bool) {
            ++replies;
            pager.OnPage(ok, page);
        });
        const int expected = static_cast<int>(asked.size());
        ASSERT_TRUE(Until([&] { return replies == expected; }));
        // Ends the test if the pager goes on naming ranges without reaching an end.
        ASSERT_LT(asked.size(), 10u);
    }
    EXPECT_TRUE(pager.ended());
    // The count is 1 own row, 200 from the first page, 201 from ranks 201 to 401 and 49 from ranks
    // 402 to 450.
    EXPECT_EQ(pager.rows().size(), 451u);  // the own row first, then ranks 1 to 450
    EXPECT_EQ(asked[1], (LeaderboardPager::Range{201, 401}));
    EXPECT_EQ(asked[2], (LeaderboardPager::Range{402, 602}));

    UserRewardsData won;
    bool answered = false;
    contest.GetContestUserRewards("free-week", "team-own", "me", [&](bool ok, UserRewardsData data, bool) {
        // Takes the value of ok, so here a failed reply leaves the wait unmet.
        answered = ok;
        won = data;
    });
    ASSERT_TRUE(Until([&] { return answered; }));
    EXPECT_EQ(WonRewardRank(won.rank), 5);
    ASSERT_EQ(won.rewards.size(), 1u);
    EXPECT_EQ(RewardCountText(won.rewards[0]), "1 COIN");
}

}  // namespace
}  // namespace game::testing
