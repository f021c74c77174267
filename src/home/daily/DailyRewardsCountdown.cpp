/*
 * Turns a remaining time, a coin count and a VIP multiplier into the daily tile's texts, and
 * decides when the wait is over.
 */
#include "src/home/daily/DailyRewardsCountdown.h"

#include "src/base/ClockCountdown.h"

#include <fmt/format.h>

namespace game {

std::string DailyRewardsCountdown::TimeText(int hours, int minutes, int seconds) {
    return ClockText(hours, minutes, seconds);
}

std::string DailyRewardsCountdown::ClaimableText(int coins) { return fmt::format("<size=200>{}</size>\nCOINS", coins); }

std::string DailyRewardsCountdown::BadgeText(bool isVIP, float multiplier) {
    // Written as a negated comparison so that a NaN multiplier also gives no badge.
    if (!isVIP || !(multiplier > 1)) return "";
    return fmt::format("{}x", multiplier);
}

bool DailyRewardsCountdown::Tick(int& hours, int& minutes, int& seconds) { return TickClock(hours, minutes, seconds); }

// One positive part is enough to keep waiting.
bool DailyRewardsCountdown::IsOver(const RemainingHours& time) { return time.h <= 0 && time.m <= 0 && time.s <= 0; }

RemainingHours DailyRewardsCountdown::Settled(const RemainingHours& time) {
    return IsOver(time) ? RemainingHours{} : time;
}

}  // namespace game
