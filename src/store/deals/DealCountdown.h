#pragma once

#include "src/base/ClockCountdown.h"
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
        _clock = ClockCountdown::From(remainingSeconds);
        _text = _clock.Text();
    }
    // One second off; true once all three are spent (the clock then hides).
    bool Tick() {
        if (_mode != Mode::Clock) return false;
        _clock.Tick();
        if (_clock.IsOver()) {
            _mode = Mode::Hidden;
            return true;
        }
        _text = _clock.Text();
        return false;
    }

    Mode mode() const { return _mode; }
    const std::string& Text() const { return _text; }
    bool Ticks() const { return _mode == Mode::Clock; }

private:
    ClockCountdown _clock;
    Mode _mode = Mode::Hidden;
    std::string _text;
};

}  // namespace game
