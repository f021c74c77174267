#include "src/base/DateTime.h"

#include <ctime>

namespace game {

std::optional<DateTime> DateTime::LocalFromUnixMilliseconds(std::int64_t unixMilliseconds) {
    // Floor division: an instant before 1970 keeps a non-negative millisecond part.
    std::int64_t seconds = unixMilliseconds / 1000;
    std::int64_t millis = unixMilliseconds % 1000;
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    ::tzset();
    if (!::localtime_r(&time, &local)) return std::nullopt;
    // The calendar runs from year 1 to year 9999.
    if (local.tm_year < 1 - 1900 || local.tm_year > 9999 - 1900) return std::nullopt;
    DateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(millis);
    return result;
}

}  // namespace game
