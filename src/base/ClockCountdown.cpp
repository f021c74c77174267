/*
 * Splits seconds into clock parts, ticks them down and prints them; the struct's methods hand
 * their work to the free functions, so separate counters behave alike.
 */
#include "src/base/ClockCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

ClockCountdown ClockCountdown::From(std::int64_t remaining) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    // Only the hours can outgrow an int, as the remainders stay within 59 either way: 3725 gives
    // 1, 2, 5.
    return {static_cast<int>(std::clamp(remaining / 3600, low, high)), static_cast<int>(remaining % 3600 / 60),
            static_cast<int>(remaining % 60)};
}

bool ClockCountdown::Tick() { return TickClock(hours, minutes, seconds); }

std::string ClockCountdown::Text() const { return ClockText(hours, minutes, seconds); }

bool TickClock(int& hours, int& minutes, int& seconds) {
    if (--seconds >= 0) return true;
    if (minutes > 0) {
        --minutes;
        seconds = 59;
        return true;
    }
    if (hours > 0) {
        --hours;
        minutes = 59;
        seconds = 59;
        return true;
    }
    // Undoes the decrement above, so further ticks at zero keep failing without drifting below it.
    seconds = 0;
    return false;
}

std::string ClockText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string ClockTextOf(std::int64_t remaining) {
    if (remaining <= 0) return "00:00:00";
    return ClockText(remaining / 3600, remaining / 60 % 60, remaining % 60);
}

}  // namespace game
