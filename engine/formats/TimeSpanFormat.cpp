/*
 * Converts seconds to whole ticks, dropping any remainder toward zero, then prints them as hours,
 * minutes and seconds. Days and a seven-digit fraction appear only when they are not zero.
 */
#include "engine/formats/TimeSpanFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;

std::int64_t ToTicks(double seconds) {
    double ticks = seconds * static_cast<double>(TICKS_PER_SECOND);
    if (std::isnan(ticks)) return 0;
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    // 2^63 is one past the largest int64 while -2^63 fits exactly, hence >= here and < below.
    // Casting a value outside the range would be undefined.
    if (ticks >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (ticks < -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

std::string TimeSpanToString(double seconds) {
    std::int64_t ticks = ToTicks(seconds);
    // Negate the parts, not the ticks: the smallest tick count has no positive counterpart.
    std::int64_t days = ticks / TICKS_PER_DAY, rest = ticks % TICKS_PER_DAY;
    // For -90061.5 seconds the parts are one day and 3661.5 seconds, giving "-1.01:01:01.5000000".
    std::string text;
    if (ticks < 0) {
        text += '-';
        days = -days;
        rest = -rest;
    }
    if (days != 0) text += fmt::format("{}.", days);
    std::int64_t wholeSeconds = rest / TICKS_PER_SECOND, fraction = rest % TICKS_PER_SECOND;
    text += fmt::format("{:02}:{:02}:{:02}", wholeSeconds / 3600, wholeSeconds / 60 % 60, wholeSeconds % 60);
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace engine
