#include "src/home/daily/DailyRewardsResponseData.h"

#include "src/base/ClockCountdown.h"

#include <charconv>

namespace game {

namespace {
constexpr std::ptrdiff_t MILLISECOND_DIGITS = 11;
}  // namespace

RemainingHours DailyRewardsResponseData::RemainingTime(const std::string& now) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(now.data(), now.data() + now.size(), value);
    // As the server clock reads it: from 11 digits on the stamp is in milliseconds.
    if (error == std::errc() && end - now.data() >= MILLISECOND_DIGITS) value /= 1000;
    return RemainingTime(value);
}

RemainingHours DailyRewardsResponseData::RemainingTime(std::int64_t now) {
    if (!coins.empty()) {
        int parsed = 0;
        const auto [end, error] = std::from_chars(coins.data(), coins.data() + coins.size(), parsed);
        // A text that is not a whole number gives no coins.
        rewards = error == std::errc() && end == coins.data() + coins.size() ? parsed : 0;
    }
    const ClockCountdown left = ClockCountdown::From(expires_at - now);
    remainingHours.h = left.hours;
    remainingHours.m = left.minutes;
    remainingHours.s = left.seconds;
    return remainingHours;
}

}  // namespace game
