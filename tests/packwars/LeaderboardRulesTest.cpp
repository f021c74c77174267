/*
 * Checks the leaderboard's paging and counting rules on rows built in memory. Row and Page make
 * the server's side of the data; AddPage then joins a page to the rows already held and reports
 * through its last argument whether the user's own row stands first, a flag the caller keeps from
 * page to page.
 */
#include "src/packwars/leaderboard/LeaderboardRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

BPLeader Row(const std::string& id, int rank, int played, int wins) {
    BPLeader row;
    row.user_id = id;
    row.battle.rnk = rank;
    row.battle.b_cnt = played;
    row.battle.wins = wins;
    return row;
}

// Ids count from `from` and ranks from one more, so Page(3, 50) gives p50 to p52 with ranks 51 to
// 53.
std::vector<BPLeader> Page(int count, int from = 0) {
    std::vector<BPLeader> page;
    for (int i = 0; i < count; ++i) page.push_back(Row("p" + std::to_string(from + i), from + i + 1, 10, 5));
    return page;
}

TEST(LeaderboardRulesTest, TheRankedUsersOwnRowHeadsTheFirstPageOnly) {
    struct Case {
        int rank;
        std::size_t rows;
        bool userFirst;
    };
    // A rank of 1 or more adds the user's row to the 30 received; 0 and -1 count as unranked and
    // add nothing.
    for (const Case& c : {Case{12, 31, true}, Case{1, 31, true}, Case{0, 30, false}, Case{-1, 30, false}}) {
        // Starts as the opposite of what is expected, so a call that left the flag alone would
        // fail.
        bool userFirst = !c.userFirst;
        const auto held = leaderboard::AddPage({}, Page(30), Row("me", c.rank, 20, 9), userFirst);
        EXPECT_EQ(held.size(), c.rows) << c.rank;
        EXPECT_EQ(userFirst, c.userFirst) << c.rank;
        EXPECT_EQ(held.front().user_id, c.userFirst ? "me" : "p0") << c.rank;
        EXPECT_EQ(held.back().user_id, "p29") << c.rank;
    }
    // A later page is appended in the order received, with no second own row.
    bool userFirst = false;
    // The own row and fifty others make 51, so the second page starts at index 51 and the total is
    // 54.
    auto held = leaderboard::AddPage({}, Page(50), Row("me", 12, 20, 9), userFirst);
    held = leaderboard::AddPage(std::move(held), Page(3, 50), Row("me", 12, 20, 9), userFirst);
    ASSERT_EQ(held.size(), 54u);
    EXPECT_TRUE(userFirst);
    EXPECT_EQ(held[51].user_id, "p50");
    EXPECT_EQ(held[53].user_id, "p52");
}

TEST(LeaderboardRulesTest, APageShorterThanFiftyIsTheLast) {
    EXPECT_TRUE(leaderboard::IsLastPage(Page(30)));
    EXPECT_TRUE(leaderboard::IsLastPage(Page(49)));
    // A full page may have more behind it, so only the next one, possibly empty, can settle that
    // it was the last.
    EXPECT_FALSE(leaderboard::IsLastPage(Page(50)));
    EXPECT_TRUE(leaderboard::IsLastPage({}));
}

TEST(LeaderboardRulesTest, APlayersCountsAreWinsLostAndTheTruncatedPercentage) {
    struct Case {
        int played, wins, lost, percent;
    };
    // 2 wins of 3 is 66.67 percent and gives 66. With nothing played the percentage is 0, so there
    // is no division by zero.
    for (const Case& c : {Case{10, 7, 3, 70}, Case{3, 2, 1, 66}, Case{0, 0, 0, 0}, Case{4, 4, 0, 100}}) {
        const auto counts = leaderboard::CountsOf(Row("x", 1, c.played, c.wins));
        EXPECT_EQ(counts.wins, c.wins) << c.played << "/" << c.wins;
        EXPECT_EQ(counts.lost, c.lost) << c.played << "/" << c.wins;
        EXPECT_EQ(counts.percent, c.percent) << c.played << "/" << c.wins;
    }
}

}  // namespace
}  // namespace game
