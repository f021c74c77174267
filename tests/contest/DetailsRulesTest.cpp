/*
 * Checks contest rules that need neither a scene nor a server: the entry countdown, leaderboard
 * paging and the reward texts. The pager depends on the order of its calls: SetFirstPage fills it,
 * NextRange hands out a range when the shown row is near the end, and OnPage takes the reply and
 * frees it for the next request. The reward tests are plain pairs of input and expected output.
 */
#include "src/contest/builder/EntryCountdown.h"
#include "src/contest/details/LeaderboardPager.h"
#include "src/contest/rewards/RewardTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Ranks and ids count up together: Page(202, 201) holds u202 to u402.
LeaderBoardData Page(int firstRank, int count, const std::string& user = "u") {
    LeaderBoardData page;
    for (int i = 0; i < count; ++i) {
        OtherUser row;
        row.user_id = user + std::to_string(firstRank + i);
        row.rank = firstRank + i;
        page.other_users.push_back(row);
    }
    return page;
}

TEST(EntryCountdown, TicksIntoBlinkAtFourFiftyNineAndEndsByStatus) {
    EntryCountdown countdown(5 * 60);
    EXPECT_EQ(countdown.Text(), "00:05:00");
    // Exactly five minutes does not blink yet; the first second below does.
    EXPECT_FALSE(countdown.Blinks());
    countdown.Tick();
    EXPECT_EQ(countdown.Text(), "00:04:59");
    EXPECT_TRUE(countdown.Blinks());
    // With the tick above these make 300, the whole five minutes.
    for (int i = 0; i < 299; ++i) countdown.Tick();
    EXPECT_TRUE(countdown.IsOver());
    EXPECT_FALSE(countdown.Blinks());
    EXPECT_EQ(countdown.Text(), "00:00:00");
    EXPECT_EQ(EntryCountdown::OverText("RUNNING"), "LIVE");
    EXPECT_EQ(EntryCountdown::OverText("COMPLETED"), "COMPLETED");
    EXPECT_EQ(EntryCountdown::OverText("SCHEDULED"), "00:00:00");
    // One day and three hours: the text names the day and drops the hours.
    EXPECT_EQ(EntryCountdown(86400 + 3 * 3600).Text(), "1 DAY");
}

TEST(LeaderboardPager, FullPagesAskOneTo200Then201To401Then402To602) {
    LeaderboardPager pager;
    EXPECT_EQ(LeaderboardPager::FirstRange(), (LeaderboardPager::Range{1, 200}));
    ASSERT_TRUE(pager.SetFirstPage(Page(1, 201)));
    EXPECT_FALSE(pager.NextRange(100)) << "far from the end";
    const auto second = pager.NextRange(199);
    ASSERT_TRUE(second);
    // The second range starts at 201 whatever the first page held; a first page of three rows
    // below asks the same. The third starts one past the last end, 401 + 1 = 402, and ends 200
    // later.
    EXPECT_EQ(*second, (LeaderboardPager::Range{201, 401}));
    // The row is near the end, but the request for 201 to 401 is still open until OnPage is
    // called.
    EXPECT_FALSE(pager.NextRange(200)) << "one page at a time";
    pager.OnPage(true, Page(202, 201));
    const auto third = pager.NextRange(400);
    ASSERT_TRUE(third);
    EXPECT_EQ(*third, (LeaderboardPager::Range{402, 602}));
    EXPECT_EQ(pager.rows().size(), 402u);
}

TEST(LeaderboardPager, OwnRowsComeFirstAndAgainAtTheirRank) {
    LeaderBoardData page = Page(1, 6);
    OtherUser me;
    me.user_id = "me";
    me.rank = 5;
    page.current_user = {me};
    page.other_users[4] = me;
    LeaderboardPager pager;
    ASSERT_TRUE(pager.SetFirstPage(page));
    // One own row in front plus the six of the page. That shifts rank 1 to index 1 and the user's
    // rank 5 to index 5.
    ASSERT_EQ(pager.rows().size(), 7u);
    EXPECT_EQ(pager.rows()[0].user_id, "me");
    EXPECT_EQ(pager.rows()[1].user_id, "u1");
    EXPECT_EQ(pager.rows()[5].user_id, "me");
    EXPECT_EQ(pager.rows()[5].rank, 5);
}

TEST(LeaderboardPager, FailedPageCanBeAskedAgainAndAnEmptyPageEndsIt) {
    LeaderboardPager pager;
    pager.SetFirstPage(Page(1, 3));
    ASSERT_TRUE(pager.NextRange(2));
    // A failure closes the request without moving the range on, so the next call hands out the
    // same one.
    pager.OnPage(false, {});
    EXPECT_FALSE(pager.isFetching());
    const auto again = pager.NextRange(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, (LeaderboardPager::Range{201, 401}));
    pager.OnPage(true, {});
    EXPECT_TRUE(pager.ended());
    EXPECT_FALSE(pager.NextRange(2));
    EXPECT_EQ(pager.rows().size(), 3u);

    LeaderboardPager empty;
    // An empty first page is reported as false and leaves nothing to ask for.
    EXPECT_FALSE(empty.SetFirstPage({}));
    EXPECT_FALSE(empty.NextRange(0));
}

ContestReward Reward(const std::string& type, int count, const std::string& desc = "") {
    ContestReward reward;
    reward.type = type;
    reward.count = count;
    reward.desc = desc;
    return reward;
}

TEST(RewardTexts, RankTextsAndSkins) {
    EXPECT_EQ(RewardRankText(1, 1), "1");
    EXPECT_EQ(RewardRankText(3, 3), "3");
    EXPECT_EQ(RewardRankText(4, 10), "4-10");
    // The skin goes by an index from zero, so 2 is third place and gets bronze.
    EXPECT_EQ(RewardSkinOf(0), RewardSkin::Gold);
    EXPECT_EQ(RewardSkinOf(1), RewardSkin::Silver);
    EXPECT_EQ(RewardSkinOf(2), RewardSkin::Bronze);
    EXPECT_EQ(RewardSkinOf(3), RewardSkin::Other);
    EXPECT_EQ(RewardSkinOf(11), RewardSkin::Other);
}

TEST(RewardTexts, CountTextsByKind) {
    struct Case {
        ContestReward reward;
        std::optional<std::string> text;
    };
    // Coins and hours take their plural from the count, while packs and boxes show the desc in
    // capitals as it stands, hence 3 MEGA BOX. Kinds without a text give nullopt.
    const Case cases[] = {
        {Reward("coins", 500), "500 COINS"},  {Reward("coins", 2), "2 COINS"},
        {Reward("coins", 1), "1 COIN"},       {Reward("vip", 1), "VIP - 1 HOUR"},
        {Reward("vip", 24), "VIP - 24 HOURS"}, {Reward("packs", 1, "gold pack"), "1 GOLD PACK"},
        {Reward("boxes", 3, "mega box"), "3 MEGA BOX"}, {Reward("physical_box", 1, "Jersey"), "1 JERSEY"},
        {Reward("xp", 50), std::nullopt},     {Reward("sleeves", 2), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardCountText(c.reward), c.text) << c.reward.type << c.reward.count;
}

TEST(RewardTexts, WonRankAndNoRewardTexts) {
    EXPECT_EQ(WonRewardRank("3"), 3);
    EXPECT_EQ(WonRewardRank("12"), 12);
    // The whole string must be a positive number that fits an int: letters, signs, spaces and zero
    // are refused, and the last one is beyond 32 bits.
    for (const char* bad : {"", "abc", "3a", "-1", "0", " 2", "99999999999"})
        EXPECT_FALSE(WonRewardRank(bad)) << '"' << bad << '"';
    EXPECT_EQ(NoRewardsText("PROCESSED"), "NO REWARDS\n\nBETTER LUCK NEXT TIME");
    EXPECT_EQ(NoRewardsText("PENDING"), "LIVE GAME IS RUNNING\n\nCOME BACK LATER");
    EXPECT_EQ(NoRewardsText(""), "LIVE GAME IS RUNNING\n\nCOME BACK LATER");
}

}  // namespace
}  // namespace game
