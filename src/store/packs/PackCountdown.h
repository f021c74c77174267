#pragma once

#include "src/base/ClockCountdown.h"
#include "src/store/packs/PackPurchaseRules.h"

#include <string>

namespace game {

// The sale countdown of a pack: hours, minutes and seconds, one second a tick with borrowing.
class PackCountdown {
public:
    explicit PackCountdown(int remainingSeconds = 0) : _clock(ClockCountdown::From(remainingSeconds)) {}

    // One second less; false once the time is over (nothing left to show).
    bool Tick() { return _clock.Tick(); }
    std::string Text() const { return PackPurchaseRules::CountdownText(_clock.hours, _clock.minutes, _clock.seconds); }

private:
    ClockCountdown _clock;
};

}  // namespace game
