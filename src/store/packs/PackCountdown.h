#pragma once

#include "src/store/packs/PackPurchaseRules.h"

#include <string>

namespace game {

// The sale countdown of a pack: hours, minutes and seconds, one second a tick with borrowing.
class PackCountdown {
public:
    explicit PackCountdown(int remainingSeconds = 0)
        : _hours(remainingSeconds / 3600), _minutes(remainingSeconds % 3600 / 60), _seconds(remainingSeconds % 60) {}

    // One second less; false once the time is over (nothing left to show).
    bool Tick() {
        if (--_seconds < 0) {
            if (_minutes == 0) {
                if (_hours <= 0) return false;
                --_hours;
                _minutes = 59;
            } else {
                --_minutes;
            }
            _seconds = 59;
        }
        return true;
    }
    std::string Text() const { return PackPurchaseRules::CountdownText(_hours, _minutes, _seconds); }

private:
    int _hours = 0, _minutes = 0, _seconds = 0;
};

}  // namespace game
