#pragma once

#include "src/model/RemainingTime.h"

#include <cstdint>
#include <string>

namespace game {

// The VIP time left in days, hours, minutes and seconds. A grant adds part by part without
// carrying, so hours may pass 23; a tick borrows only when the seconds go below zero.
struct VIPCountdown {
    // Adds each part to its own counter.
    void AddTime(int h, int m, int s, int d);
    bool AnyTimeLeft() const { return days > 0 || hours > 0 || minutes > 0 || seconds > 0; }
    // One second off; false when nothing was left to borrow from (seconds then stand at -1).
    bool Tick();
    // The counters set in range from a number of seconds; 0 or less leaves them all 0.
    void SetSecondsLeft(std::int64_t secondsLeft);
    std::int64_t SecondsLeft() const;

    int seconds = 0;
    int minutes = 0;
    int hours = 0;
    int days = 0;
};

// Seconds split into days, hours, minutes and seconds; all 0 for 0 or less.
RemainingTime SplitVIPSeconds(std::int64_t secondsLeft);

// The home banner's timer: whole years from 730 days, days from 1 day, else hh:mm:ss.
std::string VIPBannerTimerText(int h, int m, int s, int d);

}  // namespace game
