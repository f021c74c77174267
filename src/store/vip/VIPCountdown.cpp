#include "src/store/vip/VIPCountdown.h"

#include "src/base/ClockCountdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;
constexpr int DAYS_SHOWN_AS_YEARS = 730;

// A counter holds at most the int range: no run of grants can make it overflow.
int SaturatingAdd(int counter, int amount) {
    const std::int64_t sum = std::int64_t{counter} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void VIPCountdown::AddTime(int h, int m, int s, int d) {
    days = SaturatingAdd(days, d);
    hours = SaturatingAdd(hours, h);
    minutes = SaturatingAdd(minutes, m);
    seconds = SaturatingAdd(seconds, s);
}

bool VIPCountdown::Tick() {
    if (TickClock(hours, minutes, seconds)) return true;
    if (days <= 0) {
        seconds = -1;  // spent: the seconds stand at -1
        return false;
    }
    --days;
    hours = 23;
    minutes = 59;
    seconds = 59;
    return true;
}

void VIPCountdown::SetSecondsLeft(std::int64_t secondsLeft) {
    const RemainingTime parts = SplitVIPSeconds(secondsLeft);
    days = parts.dd;
    hours = parts.h;
    minutes = parts.m;
    seconds = parts.s;
}

std::int64_t VIPCountdown::SecondsLeft() const {
    return days * SECONDS_PER_DAY + hours * SECONDS_PER_HOUR + std::int64_t{minutes} * 60 + seconds;
}

RemainingTime SplitVIPSeconds(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return {};
    const std::int64_t rest = secondsLeft % SECONDS_PER_DAY;
    // Past the int range of days the server's time cannot be meant; hold the most a counter can.
    const std::int64_t dd = std::min<std::int64_t>(secondsLeft / SECONDS_PER_DAY, std::numeric_limits<int>::max());
    return RemainingTime{static_cast<int>(dd), static_cast<int>(rest / SECONDS_PER_HOUR),
                         static_cast<int>((rest % SECONDS_PER_HOUR) / 60), static_cast<int>(rest % 60)};
}

std::string VIPBannerTimerText(int h, int m, int s, int d) {
    if (d >= DAYS_SHOWN_AS_YEARS) return fmt::format("{} Y", d / 365);
    if (d >= 1) return fmt::format("{} D", d);
    return ClockText(h, m, s);
}

}  // namespace game
