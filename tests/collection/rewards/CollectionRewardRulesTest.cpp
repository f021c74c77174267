/*
 * Checks the two texts on a reward row: the title made from kind, count and description, and the
 * countdown with its ticks. RewardRowTitle is tried with rewards built in code and with ones
 * parsed from JSON, because an absent description and an empty one lead to different titles.
 * RewardCountdown is stepped by hand, so no clock is involved.
 */
#include "src/collection/rewards/CollectionRewardRules.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// A null desc leaves the field unset, while "" sets it to an empty text. The title rule tells
// these two apart.
CollectionRewards Reward(const char* type, int count, const char* desc = nullptr) {
    CollectionRewards reward;
    reward.type = type;
    reward.count = count;
    if (desc) reward.desc = desc;
    return reward;
}

// A count of 1 takes the singular, XP has one form for both, and VIP counts hours.
TEST(CollectionRewardRulesTest, RowTitlesByKindAndCount) {
    struct Case {
        CollectionRewards reward;
        const char* title;
    };
    const Case cases[] = {
        {Reward("coins", 1), "1 COIN"},          {Reward("coins", 500), "500 COINS"},
        {Reward("xp", 1), "1 XP"},               {Reward("xp", 40), "40 XP"},
        {Reward("packs", 2), "2 PACKS"},         {Reward("boxes", 1), "1 BOX"},
        {Reward("hard_covers", 3), "3 HARD COVERS"}, {Reward("sleeves", 1), "1 SLEEVE"},
        {Reward("vip", 24), "24 HOURS OF VIP"},  {Reward("vip", 1), "1 HOUR OF VIP"},
        {Reward("cards", 2), ""},                // no title of its own
        {Reward("packs", 2, "gold packs"), "2 GOLD PACKS"},  // a desc wins whatever the kind
        {Reward("coins", 2, ""), "2 "},                      // an empty desc is a desc too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.type + " " + std::to_string(c.reward.count));
        EXPECT_EQ(RewardRowTitle(c.reward), c.title);
    }
}

// Null and a missing key both fall back to the kind's title. An empty string survives parsing as a
// description, leaving the count and a space.
TEST(CollectionRewardRulesTest, AnEmptyDescFromTheServerTitlesTheRowWithItsCountAlone) {
    const struct {
        const char* json;
        const char* title;
    } cases[] = {
        {R"({"type":"packs","count":2,"desc":""})", "2 "},
        {R"({"type":"packs","count":2,"desc":null})", "2 PACKS"},
        {R"({"type":"packs","count":2})", "2 PACKS"},
        {R"({"type":"packs","count":2,"desc":"gold"})", "2 GOLD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto reward = TryParseRecord<CollectionRewards>(c.json);
        ASSERT_TRUE(reward);
        EXPECT_EQ(RewardRowTitle(*reward), c.title);
    }
}

TEST(CollectionRewardRulesTest, CountdownTextsAndTheirTicks) {
    RewardCountdown soon(90 * 60, false);
    ASSERT_TRUE(soon.Ticks());
    EXPECT_EQ(soon.Text(), "EXPIRES IN:\n<color=#000000FF>01:30:00</color>");
    soon.Tick();
    EXPECT_EQ(soon.Text(), "EXPIRES IN:\n<color=#000000FF>01:29:59</color>");

    RewardCountdown activates(61, true);
    EXPECT_EQ(activates.Text(), "ACTIVATES IN:\n<color=#000000FF>00:01:01</color>");

    // From one day up the text counts whole days plus one and the countdown does not tick: 3 days
    // and 2 hours show 4 DAYS, and exactly 86400 seconds show 2 DAYS. A reward yet to start reads
    // "AVAILABLE" here but "ACTIVATES" below a day.
    RewardCountdown days(3 * 86400 + 2 * 3600, false);
    EXPECT_FALSE(days.Ticks());
    EXPECT_EQ(days.Text(), "EXPIRES IN:\n<color=#000000FF>4 DAYS</color>");
    EXPECT_EQ(RewardCountdown(86400, true).Text(), "AVAILABLE IN:\n<color=#000000FF>2 DAYS</color>");

    // Two ticks bring it to zero, which is still shown as 00:00:00. It takes a third tick, past
    // zero, to expire.
    RewardCountdown last(2, false);
    last.Tick();
    last.Tick();
    EXPECT_FALSE(last.Expired());
    EXPECT_EQ(last.Text(), "EXPIRES IN:\n<color=#000000FF>00:00:00</color>");
    last.Tick();
    EXPECT_TRUE(last.Expired());

    // Starting at zero differs from ticking down to it: here the countdown is expired without any
    // tick.
    for (long long passed : {0LL, -1LL, -90000LL}) {
        SCOPED_TRACE(passed);
        RewardCountdown over(passed, false);
        EXPECT_TRUE(over.Ticks());
        EXPECT_TRUE(over.Expired());  // the expired state at once
    }
}

}  // namespace
}  // namespace game
