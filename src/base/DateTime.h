#pragma once

#include <cstdint>
#include <optional>

namespace game {

// A date and time on the device's local clock.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // 1970-01-01 00:00 UTC plus the milliseconds, in the device's zone as it is now set;
    // none when the instant is outside the calendar (years 1 to 9999).
    static std::optional<DateTime> LocalFromUnixMilliseconds(std::int64_t unixMilliseconds);

    bool operator==(const DateTime&) const = default;
};

}  // namespace game
