#pragma once

#include "src/base/DateTime.h"

#include <cstdint>
#include <optional>

namespace game {

// Local-clock time stamps. The app's server clock lives elsewhere; the two stored stamps
// are records only.
class TimeCalculation {
public:
    // Whole seconds from 1970-01-01 00:00 UTC to now, both read on the local clock: a change
    // of the zone's offset since 1970 (summer time, a new zone rule) shifts the result by that
    // change. The request nonce uses it, so the server expects exactly this reading.
    static std::int32_t LocalTimeStamp();
    // 1970-01-01 00:00 UTC plus unixTime milliseconds, in local time.
    static std::optional<DateTime> FromUnixTime(std::int64_t unixTime);

    static inline std::int32_t GameStartLocalTimeStamp = 0;  // set when the game starts
    static inline std::int32_t ServerTimeStamp = 0;
};

}  // namespace game
