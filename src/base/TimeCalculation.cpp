#include "src/base/TimeCalculation.h"

#include <ctime>

namespace game {

namespace {

// Seconds east of UTC of the device's zone at that instant.
long OffsetAt(std::time_t instant) {
    std::tm local{};
    if (!::localtime_r(&instant, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

std::int32_t TimeCalculation::LocalTimeStamp() {
    ::tzset();
    const std::time_t now = std::time(nullptr);
    const std::int64_t localNow = static_cast<std::int64_t>(now) + OffsetAt(now);
    const std::int64_t localEpoch = OffsetAt(0);
    // The 32-bit stamp the request nonce carries; it wraps in 2038.
    return static_cast<std::int32_t>(localNow - localEpoch);
}

std::optional<DateTime> TimeCalculation::FromUnixTime(std::int64_t unixTime) {
    return DateTime::LocalFromUnixMilliseconds(unixTime);
}

}  // namespace game
