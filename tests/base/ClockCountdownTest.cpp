/*
 * Pins down a countdown clock held as hours, minutes and seconds: how a number of seconds is
 * split, how it is written, and how Tick takes one second off. Hours grow past 24 because there is
 * no field for days.
 */
#include "src/base/ClockCountdown.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(ClockCountdown, TextOfWholeSecondsAtTheEdges) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Text below zero reads as zero. Two digits are a minimum for the hours, not a limit: 360000 /
    // 3600 gives "100:00:00".
    const std::vector<Case> cases = {
        {0, "00:00:00"},       {59, "00:00:59"},      {60, "00:01:00"},          {3599, "00:59:59"},
        {3600, "01:00:00"},    {86399, "23:59:59"},   {86400, "24:00:00"},       {-1, "00:00:00"},
        {-86400, "00:00:00"},  {359999, "99:59:59"},  {360000, "100:00:00"},     {3723, "01:02:03"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockTextOf(c.seconds), c.text) << c.seconds;
        if (c.seconds >= 0) EXPECT_EQ(ClockCountdown::From(c.seconds).Text(), c.text) << c.seconds;
    }
}

TEST(ClockCountdown, SplitsTowardZeroWithoutFoldingDays) {
    struct Case {
        std::int64_t seconds;
        int h, m, s;
    };
    // 90061 is 25 * 3600 + 60 + 1. Negative counts keep their sign in the parts, so -3661 gives
    // -1, -1, -1. 2^50 seconds make more hours than an int holds, so the hours stop at 2147483647
    // while minutes and seconds stay exact.
    const std::vector<Case> cases = {
        {0, 0, 0, 0},          {86400, 24, 0, 0},     {90061, 25, 1, 1},
        {-5, 0, 0, -5},        {-3661, -1, -1, -1},   {std::int64_t{1} << 50, 2147483647, 57, 4},
    };
    for (const auto& c : cases) {
        const auto clock = ClockCountdown::From(c.seconds);
        EXPECT_EQ(clock.hours, c.h) << c.seconds;
        EXPECT_EQ(clock.minutes, c.m) << c.seconds;
        EXPECT_EQ(clock.seconds, c.s) << c.seconds;
        EXPECT_EQ(clock.IsOver(), c.seconds <= 0) << c.seconds;
    }
}

TEST(ClockCountdown, TickBorrowsFromMinutesThenHours) {
    struct Case {
        ClockCountdown before;
        bool ticked;
        ClockCountdown after;
    };
    // A clock at or below zero refuses to tick and ends at zero.
    const std::vector<Case> cases = {
        {{1, 0, 0}, true, {0, 59, 59}},
        {{0, 1, 0}, true, {0, 0, 59}},
        {{0, 0, 1}, true, {0, 0, 0}},
        {{25, 0, 0}, true, {24, 59, 59}},
        {{0, 0, 0}, false, {0, 0, 0}},
        {{0, 0, -5}, false, {0, 0, 0}},
    };
    for (auto c : cases) {
        const std::string from = c.before.Text();
        EXPECT_EQ(c.before.Tick(), c.ticked) << from;
        EXPECT_EQ(c.before.Text(), c.after.Text()) << from;
    }
}

TEST(ClockCountdown, CountsAnHourDownToZeroOneSecondATick) {
    auto clock = ClockCountdown::From(3600);
    int ticks = 0;
    while (clock.Tick()) ++ticks;
    EXPECT_EQ(ticks, 3600);
    EXPECT_EQ(clock.Text(), "00:00:00");
}

}  // namespace
}  // namespace game
