/*
 * Checks the conversions from Unix time, in seconds and in milliseconds, to local calendar dates
 * under named time zones. Local time depends on the process-wide TZ setting, so a ScopedTimeZone
 * is built before each conversion and puts the old zone back when it goes out of scope, which
 * keeps table rows independent. The zone names need a time zone database on the machine.
 */
#include "src/base/TimeCalculation.h"
#include "src/base/Utils.h"

#include "base/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace game {

// Stands outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup
// when it prints a failed comparison. Fields are not padded: 2023-7-22 0:26:40.0.
void PrintTo(const DateTime& t, std::ostream* os) {
    *os << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second << "."
        << t.millisecond;
}

namespace {

using testing::ScopedTimeZone;

TEST(TimeCalculation, LocalTimeStampShiftsByTheZonesOffsetChangeSince1970) {
    struct Case {
        const char* zone;
        // In seconds and positive when clocks have moved forward: Singapore gives 28800 - 27000 =
        // 1800, Monrovia 0 - (-2670) = 2670.
        std::int64_t shift;  // offset now minus offset on 1970-01-01
    };
    const std::vector<Case> cases = {
        {"UTC", 0},
        {"Asia/Kolkata", 0},             // +5:30 then and now
        {"Asia/Singapore", 1800},        // +7:30 then, +8 now
        {"Asia/Kathmandu", 900},         // +5:30 then, +5:45 now
        {"Africa/Monrovia", 2670},       // -0:44:30 then, 0 now
        {"Pacific/Apia", 24 * 3600},     // -11 then, +13 now (across the date line)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone zone(c.zone);
        // The clock is read on both sides of the call, so a second that ticks over in between
        // cannot fail the test.
        const std::int64_t before = std::time(nullptr);
        const std::int64_t stamp = TimeCalculation::LocalTimeStamp();
        const std::int64_t after = std::time(nullptr);
        EXPECT_GE(stamp - c.shift, before);
        EXPECT_LE(stamp - c.shift, after);
    }
}

TEST(TimeCalculation, FromUnixTimeGivesTheLocalDateOfMilliseconds) {
    struct Case {
        const char* zone;
        std::int64_t milliseconds;
        DateTime expected;
    };
    // Instants before 1970 must round down, not toward zero: -1001 ms is second -2 plus 999 ms,
    // hence 23:59:58.999.
    const std::vector<Case> cases = {
        {"UTC", 0, {1970, 1, 1, 0, 0, 0, 0}},
        {"UTC", -1, {1969, 12, 31, 23, 59, 59, 999}},
        {"UTC", -1001, {1969, 12, 31, 23, 59, 58, 999}},
        {"UTC", 1700000000123, {2023, 11, 14, 22, 13, 20, 123}},
        {"UTC", -62135596800000, {1, 1, 1, 0, 0, 0, 0}},
        {"Asia/Kolkata", 0, {1970, 1, 1, 5, 30, 0, 0}},
        {"Pacific/Apia", 0, {1969, 12, 31, 13, 0, 0, 0}},
        {"America/New_York", 1700000000123, {2023, 11, 14, 17, 13, 20, 123}},  // winter, -5
        {"America/New_York", 1690000000000, {2023, 7, 22, 0, 26, 40, 0}},      // summer, -4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.milliseconds));
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(TimeCalculation::FromUnixTime(c.milliseconds), c.expected);
    }
}

// The 64-bit extremes lie some 292 million years from 1970; the result must be empty, not a
// wrapped date.
TEST(TimeCalculation, InstantsPastTheCalendarGiveNoDate) {
    ScopedTimeZone zone("UTC");
    EXPECT_EQ(TimeCalculation::FromUnixTime(std::numeric_limits<std::int64_t>::max()), std::nullopt);
    EXPECT_EQ(TimeCalculation::FromUnixTime(std::numeric_limits<std::int64_t>::min()), std::nullopt);
}

TEST(Utils, UnixTimeStampToDateTimeCoversTheWhole32BitRange) {
    struct Case {
        const char* zone;
        std::int32_t seconds;
        DateTime expected;
    };
    // The input is whole seconds, so the millisecond field is 0 throughout. The minimum is
    // negative and must land in 1901.
    const std::vector<Case> cases = {
        {"UTC", std::numeric_limits<std::int32_t>::max(), {2038, 1, 19, 3, 14, 7, 0}},
        {"UTC", std::numeric_limits<std::int32_t>::min(), {1901, 12, 13, 20, 45, 52, 0}},
        {"Asia/Singapore", 0, {1970, 1, 1, 7, 30, 0, 0}},
        {"America/New_York", 1690000000, {2023, 7, 22, 0, 26, 40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.seconds));
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(Utils::UnixTimeStampToDateTime(c.seconds), c.expected);
    }
}

}  // namespace
}  // namespace game
