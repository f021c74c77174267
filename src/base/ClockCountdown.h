#pragma once

#include <cstdint>
#include <string>

namespace game {

// Hours, minutes and seconds left on a clock, counted down a second at a time. Features put
// their own day words and end rules on top of it.
struct ClockCountdown {
    // Each part truncated toward zero, so a negative time gives parts of 0 or less; hours are
    // not folded into days (and held at the int range).
    static ClockCountdown From(std::int64_t remaining);
    // One second less, borrowing from minutes, then hours; false (seconds then 0) when no time
    // was left to take.
    bool Tick();
    // Every part 0 or less.
    bool IsOver() const { return hours <= 0 && minutes <= 0 && seconds <= 0; }
    // "HH:MM:SS" of the parts as they stand.
    std::string Text() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// The tick of ClockCountdown on separate counters.
bool TickClock(int& hours, int& minutes, int& seconds);

// "HH:MM:SS", at least two digits each (hours past 99 keep all their digits).
std::string ClockText(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);

// Whole seconds as "HH:MM:SS"; 0 or less reads "00:00:00".
std::string ClockTextOf(std::int64_t remaining);

}  // namespace game
