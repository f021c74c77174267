/*
 * Reads the system clock, which can jump when it is set; seconds are milliseconds with the
 * fraction dropped.
 */
#include "devserver/http/WallClock.h"

#include <chrono>

namespace devserver {

std::int64_t NowSeconds() { return NowMilliseconds() / 1000; }

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace devserver
