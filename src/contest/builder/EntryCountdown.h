#pragma once

#include <cstdint>
#include <string>

namespace game {

// The countdown to a contest's freeze time, in whole server seconds: "{0} DAYS", "1 DAY", else
// "HH:MM:SS", blinking (red) in the last five minutes; "00:00:00" once over.
class EntryCountdown {
public:
    // Both in milliseconds; each is rounded to the nearest second, a half to the even one.
    static std::int64_t SecondsBetween(std::int64_t serverMs, std::int64_t freezeMs);

    explicit EntryCountdown(std::int64_t secondsLeft = 0) : _left(secondsLeft) {}
    // One second passes.
    void Tick() { --_left; }
    bool IsOver() const { return _left <= 0; }
    std::string Text() const;
    // What a contest's row shows once over: "LIVE" while it runs, "COMPLETED" after it, else
    // "00:00:00".
    static std::string OverText(const std::string& contestStatus);
    bool Blinks() const;
    std::int64_t SecondsLeft() const { return _left; }

private:
    std::int64_t _left;
};

}  // namespace game
