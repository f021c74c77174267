#pragma once

#include "src/model/DailyRewardsStatus.h"
#include "src/model/RemainingTime.h"

#include <string>

namespace game {

// The daily-coins tile's rules, apart from the tile: its texts, its one-second countdown and
// when the VIP badge shows.
struct DailyRewardsCountdown {
    // Hours are not folded into days: 25 h 1 m 1 s reads "25:01:01".
    static std::string TimeText(int hours, int minutes, int seconds);
    static std::string ClaimableText(int coins);
    static constexpr const char* WAITING_TEXT = "DAILY FREE<size=200>\nCOINS</size>";
    // The badge's text ("1.5x"), or empty when no badge shows: only for VIP with a multiplier above 1.
    static std::string BadgeText(bool isVIP, float multiplier);
    // Takes one second off with the carries of every countdown; false once the wait is over
    // (nothing was left to take). Negative parts count as over.
    static bool Tick(int& hours, int& minutes, int& seconds);
    // The status's time has run out: h, m and s all 0 or less.
    static bool IsOver(const RemainingHours& time);
    // The time as the hub keeps it: a time that has run out becomes 0:00:00, so that the hub's
    // countdown, which runs while s is not 0, stops there.
    static RemainingHours Settled(const RemainingHours& time);
};

}  // namespace game
