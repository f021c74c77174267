/*
 * Splits, ticks and formats a trade's remaining time through the shared clock helpers, adding only
 * the early end.
 */
#include "src/market/trade/TradeCountdown.h"

#include "src/base/ClockCountdown.h"

namespace game {

namespace {

constexpr int LAST_MINUTES = 15;

}  // namespace

TradeCountdown TradeCountdown::From(int remainingTime) {
    const ClockCountdown clock = ClockCountdown::From(remainingTime);
    return {clock.hours, clock.minutes, clock.seconds};
}

bool TradeCountdown::Tick() {
    // Read before TickClock changes the parts: 0:16:00 rolls to 0:15:59 and ends the countdown.
    const bool rollsAMinute = seconds <= 0 && minutes >= 1;
    if (!TickClock(hours, minutes, seconds)) return false;
    return !rollsAMinute || hours >= 1 || minutes > LAST_MINUTES;
}

std::string TradeCountdown::Text() const { return ClockText(hours, minutes, seconds); }

}  // namespace game
