/*
 * Compares number and time span formatting with literal texts, one table for each formatter. Each
 * case goes through one call and a plain string comparison, so NaN and the infinities need no
 * special handling here. The tables also show where the formatters differ: how they round, how
 * many digits they keep and when they switch to an exponent.
 */
#include "engine/formats/NumberFormat.h"
#include "engine/formats/TimeSpanFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

struct DoubleCase {
    double value;
    std::string_view expected;
};

TEST(NumberFormatTest, D2PadsToTwoDigitsAfterTheSign) {
    struct Case {
        std::int64_t value;
        std::string_view expected;
    };
    // The smallest 64-bit value has no positive counterpart, so code that negates first and then
    // formats the digits would overflow on it.
    const Case cases[] = {
        {0, "00"},     {5, "05"},       {12, "12"},   {123, "123"},
        {-5, "-05"},   {-123, "-123"},  {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatD2(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, Fixed1RoundsFifteenDigitsHalfAwayFromZero) {
    // Rounding takes two steps, first to 15 significant digits and then to one decimal. The first
    // step is visible in 123456789012345678, whose last three digits come out as 000 after
    // rounding up to 346.
    const DoubleCase cases[] = {
        {0, "0.0"},
        {1, "1.0"},
        {0.05, "0.1"},
        {0.25, "0.3"},   // a tie: away from zero, not to even
        {0.35, "0.4"},   // 0.34999999999999997... is 0.350000000000000 at 15 digits
        {1.45, "1.5"},
        {2.25, "2.3"},
        {0.04, "0.0"},
        {9.95, "10.0"},
        {99.96, "100.0"},
        {1234567.89, "1234567.9"},
        {-0.25, "-0.3"},
        {-1.04, "-1.0"},
        {-0.04, "-0.0"},  // negative values rounding to zero keep the sign
        {-0.0, "-0.0"},
        {1e20, "100000000000000000000.0"},
        {123456789012345678.0, "123456789012346000.0"},
        {1e-300, "0.0"},
        {NaN, "NaN"},
        {INF, "\u221E"},
        {-INF, "-\u221E"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed1(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, N2GroupsThousandsWithTwoDecimals) {
    // Here the exact double decides, without the 15-digit step of FormatFixed1: at 15 digits 1.005
    // would read 1.00500000000000 and round up to 1.01.
    const DoubleCase cases[] = {
        {0, "0.00"},
        {1, "1.00"},
        {999.994, "999.99"},
        {999.996, "1,000.00"},
        {1234.5, "1,234.50"},
        {-1234.5, "-1,234.50"},
        {123456.789, "123,456.79"},
        {1234567.891, "1,234,567.89"},
        {1.005, "1.00"},  // the double is 1.00499999999999989...
        {-0.001, "-0.00"},
        {1e20, "100,000,000,000,000,000,000.00"},
        {NaN, "NaN"},
        {INF, "\u221E"},
        {-INF, "-\u221E"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatN2(c.value), c.expected) << c.value;
}

TEST(NumberFormatTest, DoubleToStringIsShortestRoundTrip) {
    // Size alone does not bring the exponent. 1e15 has a single significant digit and gets one,
    // 12345678901234568 fills all its places with digits and is written out, and
    // 123456789012345680 would need a zero after its 17 digits and becomes E+17. The exponent has
    // at least two digits, as in 1E-05.
    const DoubleCase cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {1, "1"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {100, "100"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {12345678901234567.0, "12345678901234568"},  // 17 digits: no exponent yet
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {NaN, "NaN"},
        {INF, "\u221E"},
        {-INF, "-\u221E"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToString(c.value), c.expected) << c.expected;
}

TEST(TimeSpanFormatTest, MatchesTimeSpanToString) {
    // The input is in seconds: 864000 * 3 + 5 is 30 days and 5 seconds. A fraction is written with
    // seven digits, or left out when zero. NaN counts as zero, and the infinities are clamped to
    // the 64-bit range of 100-nanosecond ticks, which reaches one tick further on the negative
    // side.
    const DoubleCase cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400, "1.00:00:00"},
        {90061, "1.01:01:01"},
        {864000 * 3 + 5, "30.00:00:05"},
        {1.5, "00:00:01.5000000"},
        {0.0000001, "00:00:00.0000001"},
        {-1.5, "-00:00:01.5000000"},
        {-90061, "-1.01:01:01"},
        {NaN, "00:00:00"},
        {INF, "10675199.02:48:05.4775807"},
        {-INF, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeSpanToString(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace engine
