#pragma once

namespace game {

// The wait before the next connection attempt: 1 s, doubling after each failure up to 60 s;
// a connection that is made starts it again at 1 s.
class ReconnectBackoff {
public:
    static constexpr double FIRST_SECONDS = 1;
    static constexpr double MAX_SECONDS = 60;

    // The wait before this attempt; the next one waits twice as long.
    double Next() {
        const double wait = _next;
        _next = _next * 2 > MAX_SECONDS ? MAX_SECONDS : _next * 2;
        return wait;
    }
    void Reset() { _next = FIRST_SECONDS; }

private:
    double _next = FIRST_SECONDS;
};

}  // namespace game
