#include "src/market/trade/TradeCountdown.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int LAST_MINUTES = 15;

}  // namespace

TradeCountdown TradeCountdown::From(int remainingTime) {
    return {remainingTime / 3600, (remainingTime % 3600) / 60, (remainingTime % 3600) % 60};
}

bool TradeCountdown::Tick() {
    seconds -= 1;
    if (seconds >= 0) return true;
    if (minutes >= 1) {
        minutes -= 1;
        seconds = 59;
        return hours >= 1 || minutes > LAST_MINUTES;
    }
    if (hours >= 1) {
        hours -= 1;
        minutes = 59;
        seconds = 59;
        return true;
    }
    return false;
}

std::string TradeCountdown::Text() const { return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds); }

}  // namespace game
