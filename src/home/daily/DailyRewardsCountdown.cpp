#include "src/home/daily/DailyRewardsCountdown.h"

#include <fmt/format.h>

namespace game {

std::string DailyRewardsCountdown::TimeText(int hours, int minutes, int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string DailyRewardsCountdown::ClaimableText(int coins) { return fmt::format("<size=200>{}</size>\nCOINS", coins); }

std::string DailyRewardsCountdown::BadgeText(bool isVIP, float multiplier) {
    if (!isVIP || !(multiplier > 1)) return "";
    return fmt::format("{}x", multiplier);
}

bool DailyRewardsCountdown::Tick(int& hours, int& minutes, int& seconds) {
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
    seconds = 0;
    return false;
}

bool DailyRewardsCountdown::IsOver(const RemainingHours& time) { return time.h <= 0 && time.m <= 0 && time.s <= 0; }

RemainingHours DailyRewardsCountdown::Settled(const RemainingHours& time) {
    return IsOver(time) ? RemainingHours{} : time;
}

}  // namespace game
