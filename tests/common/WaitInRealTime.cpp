/*
 * Drives a caller's step over and over against the steady clock, within a limit of real time,
 * either until a condition holds or for the whole span.
 */
#include "common/WaitInRealTime.h"

#include <thread>

namespace testing_support {

bool WaitInRealTime(const std::function<void()>& step, const std::function<bool()>& done,
                    std::chrono::duration<double> limit, std::chrono::duration<double> pause) {
    // limit counts seconds as a double, which does not convert implicitly to the steady clock's
    // own duration type, hence the cast.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        step();
        std::this_thread::sleep_for(pause);
    }
    return true;
}

void RunForRealTime(const std::function<void()>& step, std::chrono::duration<double> limit,
                    std::chrono::duration<double> pause) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    while (std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace testing_support
