/*
 * Computes the whole seconds left until a contest's freeze and words them for display, with one
 * Tick expected per second.
 */
#include "src/contest/builder/EntryCountdown.h"

#include "src/base/ClockCountdown.h"

#include <fmt/format.h>

namespace game {

namespace {

std::int64_t RoundedSeconds(std::int64_t ms) {
    std::int64_t whole = ms / 1000;
    std::int64_t rest = ms % 1000;
    // C++ remainders take the dividend's sign, so negative input is shifted to a rest of 0 to 999.
    if (rest < 0) {
        rest += 1000;
        whole -= 1;
    }
    if (rest > 500 || (rest == 500 && whole % 2 != 0)) whole += 1;
    return whole;
}

}  // namespace

std::int64_t EntryCountdown::SecondsBetween(std::int64_t serverMs, std::int64_t freezeMs) {
    // Rounding comes before subtracting: 1600 and 4400 give 4 - 2 = 2.
    return RoundedSeconds(freezeMs) - RoundedSeconds(serverMs);
}

std::string EntryCountdown::Text() const {
    if (IsOver()) return "00:00:00";
    const std::int64_t days = _left / 86400;
    if (days >= 2) return fmt::format("{} DAYS", days);
    if (days == 1) return "1 DAY";
    return ClockTextOf(_left);
}

std::string EntryCountdown::OverText(const std::string& contestStatus) {
    if (contestStatus == "RUNNING") return "LIVE";
    if (contestStatus == "COMPLETED") return contestStatus;
    return "00:00:00";
}

bool EntryCountdown::Blinks() const { return !IsOver() && _left < 5 * 60; }

}  // namespace game
