#pragma once

#include <string>

namespace game {

// The countdown of a trade row and of the trade chat: hours, minutes and seconds left, ticked
// once a second. It ends at the first minute rollover that leaves 0 hours and 15 minutes or
// less, or at zero, so a trade counts as over with 15 minutes 59 seconds left.
struct TradeCountdown {
    // Each part truncated toward zero.
    static TradeCountdown From(int remainingTime);
    // One second less; false when the countdown has ended.
    bool Tick();
    // "HH:MM:SS", at least two digits each.
    std::string Text() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

}  // namespace game
