#pragma once

#include "src/store/deals/DealTexts.h"

#include <string>

namespace game {

// A deal's timer: whole days while a day or more is left (no ticking), else a clock that
// loses one second a tick, with the usual carries, until it is spent.
class DealCountdown {
public:
    enum class Mode { Hidden, Days, Clock };

    void Start(int remainingSeconds) {
        const auto days = DealTexts::DaysText(remainingSeconds);
        if (days) {
            _mode = Mode::Days;
            _text = *days;
            return;
        }
        if (remainingSeconds <= 0) {
            _mode = Mode::Hidden;
            return;
        }
        _mode = Mode::Clock;
        hours = remainingSeconds / 3600;
        minutes = remainingSeconds % 3600 / 60;
        seconds = remainingSeconds % 60;
        _text = DealTexts::Clock(hours, minutes, seconds);
    }
    // One second off; true once all three are spent (the clock then hides).
    bool Tick() {
        if (_mode != Mode::Clock) return false;
        if (--seconds < 0) {
            seconds = 59;
            if (--minutes < 0) {
                minutes = 59;
                --hours;
            }
        }
        if (hours <= 0 && minutes <= 0 && seconds <= 0) {
            _mode = Mode::Hidden;
            return true;
        }
        _text = DealTexts::Clock(hours, minutes, seconds);
        return false;
    }

    Mode mode() const { return _mode; }
    const std::string& Text() const { return _text; }
    bool Ticks() const { return _mode == Mode::Clock; }

    int hours = 0;
    int minutes = 0;
    int seconds = 0;

private:
    Mode _mode = Mode::Hidden;
    std::string _text;
};

}  // namespace game
