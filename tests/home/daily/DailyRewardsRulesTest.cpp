/*
 * Covers the arithmetic and wording of the daily reward tile. A server time and an expiry become
 * hours, minutes and seconds, which are settled if they have run out and otherwise counted down
 * second by second; the tile texts have their size tags scaled to fit. Each test runs a table of
 * plain values through these functions and keeps nothing between cases.
 */
#include "src/home/daily/DailyRewardsCountdown.h"
#include "src/home/daily/DailyRewardsResponseData.h"
#include "src/home/middle/HomeMiddleSectionText.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace game::testing {
namespace {

TEST(DailyRewardsRules, TextsOfTheTile) {
    EXPECT_EQ(DailyRewardsCountdown::TimeText(25, 1, 1), "25:01:01");  // hours are not folded into days
    EXPECT_EQ(DailyRewardsCountdown::TimeText(0, 0, 9), "00:00:09");
    EXPECT_EQ(DailyRewardsCountdown::TimeText(100, 59, 59), "100:59:59");
    EXPECT_EQ(DailyRewardsCountdown::ClaimableText(250), "<size=200>250</size>\nCOINS");
    EXPECT_STREQ(DailyRewardsCountdown::WAITING_TEXT, "DAILY FREE<size=200>\nCOINS</size>");
    // A badge appears only for a VIP with a multiplier above 1 among these rows; 1 and 0 give an
    // empty text. A whole multiplier prints without decimals, so 2 reads 2x.
    const struct {
        bool vip;
        float multiplier;
        const char* badge;
    } badges[] = {{true, 1.5f, "1.5x"}, {true, 2, "2x"}, {true, 1, ""}, {true, 0, ""}, {false, 1.5f, ""}};
    for (const auto& c : badges) EXPECT_EQ(DailyRewardsCountdown::BadgeText(c.vip, c.multiplier), c.badge) << c.multiplier;
}

// Tick answers whether the countdown was still running before the call: 0:0:1 goes to zero and
// returns true, and only the next call returns false. With all parts negative, just the seconds
// are reset to 0.
TEST(DailyRewardsRules, TheCountdownBorrowsAndEndsAtZeroOrBelow) {
    const struct {
        std::tuple<int, int, int> before;
        std::tuple<int, int, int> after;
        bool running;
    } cases[] = {
        {{25, 1, 1}, {25, 1, 0}, true},  {{25, 1, 0}, {25, 0, 59}, true}, {{1, 0, 0}, {0, 59, 59}, true},
        {{0, 0, 1}, {0, 0, 0}, true},    {{0, 0, 0}, {0, 0, 0}, false},   {{0, 0, -5}, {0, 0, 0}, false},
        {{-1, -2, -3}, {-1, -2, 0}, false},
    };
    for (const auto& c : cases) {
        // The binding copies the tuple, so Tick changes the copy and the table row stays as
        // written.
        auto [h, m, s] = c.before;
        EXPECT_EQ(DailyRewardsCountdown::Tick(h, m, s), c.running);
        EXPECT_EQ(std::make_tuple(h, m, s), c.after);
    }
}

// The difference is split without folding hours into days: 90061 seconds are 25 * 3600 + 60 + 1,
// so 25:01:01. The current time may come in seconds or milliseconds, while expires_at is in
// seconds in each row. A moment 600 seconds past gives minus 10 minutes, not zero.
TEST(DailyRewardsRules, TheTimeLeftReadsTheStampAsTheServerClockDoes) {
    const struct {
        const char* now;
        std::int64_t expiresAt;
        const char* coins;
        std::tuple<int, int, int, int> left;  // h, m, s, coins
    } cases[] = {
        {"400", 1000, "250", {0, 10, 0, 250}},
        {"1700000000", 1700000000 + 90061, "250", {25, 1, 1, 250}},
        {"1700000000000", 1700000000 + 90061, "250", {25, 1, 1, 250}},  // milliseconds
        {"4102444800", 4102444800 + 3600, "100", {1, 0, 0, 100}},        // past 2038
        {"4102444800000", 4102444800 + 61, "100", {0, 1, 1, 100}},
        {"1000", 400, "250", {0, -10, 0, 250}},                          // passed: nothing positive left
        {"400", 1000, "abc", {0, 10, 0, 0}},                             // no whole number: no coins
        {"400", 1000, "25x", {0, 10, 0, 0}},
    };
    for (const auto& c : cases) {
        DailyRewardsResponseData data;
        // Starting from 7 shows that an unreadable coins text overwrites the amount with 0 instead
        // of leaving it alone.
        data.rewards = 7;
        data.expires_at = c.expiresAt;
        data.coins = c.coins;
        // This call also writes the coins into data.rewards, so rewards must be read after it.
        const RemainingHours left = data.RemainingTime(std::string(c.now));
        EXPECT_EQ(std::make_tuple(left.h, left.m, left.s, data.rewards), c.left) << c.now << " " << c.coins;
    }
    DailyRewardsResponseData noText;
    noText.rewards = 40;
    noText.expires_at = 100;
    noText.RemainingTime(std::int64_t{0});
    EXPECT_EQ(noText.rewards, 40);  // without a coins text the amount stays
}

// RemainingTime can hand over negative parts such as 0, -10, 0; Settled turns these into zeros
// before they are shown or ticked. Exactly zero already counts as over, one second does not.
TEST(DailyRewardsRules, ATimeThatHasRunOutIsKeptAsZero) {
    const struct {
        RemainingHours in;
        bool over;
        std::tuple<int, int, int> kept;
    } cases[] = {
        {{0, -10, 0}, true, {0, 0, 0}}, {{0, 0, -1}, true, {0, 0, 0}}, {{0, 0, 0}, true, {0, 0, 0}},
        {{0, 0, 1}, false, {0, 0, 1}},  {{25, 1, 1}, false, {25, 1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyRewardsCountdown::IsOver(c.in), c.over);
        const RemainingHours kept = DailyRewardsCountdown::Settled(c.in);
        EXPECT_EQ(std::make_tuple(kept.h, kept.m, kept.s), c.kept);
    }
}

// Only the number inside a size tag is multiplied: 200 * 0.4 gives 80, while the 250 between the
// tags stays. A tag with no number, a number too large or no closing bracket comes back unchanged.
TEST(DailyRewardsRules, TileTextsScaleTheirSizeTagsOnly) {
    const std::vector<std::tuple<std::string, float, std::string>> cases = {
        {"<size=200>250</size>\nCOINS", 0.4f, "<size=80>250</size>\nCOINS"},
        {"DAILY FREE<size=200>\nCOINS</size>", 0.5f, "DAILY FREE<size=100>\nCOINS</size>"},
        {"<size=170>OFFER\nWALL</size>", 0.4f, "<size=68>OFFER\nWALL</size>"},
        {"no tags", 0.4f, "no tags"},
        {"<size=>x</size>", 0.4f, "<size=>x</size>"},
        {"<size=99999999999>x", 0.4f, "<size=99999999999>x"},  // not a size: left as it is
        {"<size=", 0.4f, "<size="},
    };
    for (const auto& [text, factor, fitted] : cases) EXPECT_EQ(FitRichTextSizes(text, factor), fitted) << text;
}

}  // namespace
}  // namespace game::testing
