#pragma once

#include "src/base/JsonRecord.h"

namespace game {

// A duration in days, hours, minutes and seconds (VIP time left).
struct RemainingTime {
    int dd = 0;
    int h = 0;
    int m = 0;
    int s = 0;
};

JSON_RECORD(RemainingTime, dd, h, m, s)

// A duration in hours, minutes and seconds (the daily bonus).
struct RemainingHours {
    int h = 0;
    int m = 0;
    int s = 0;
};

JSON_RECORD(RemainingHours, h, m, s)

}  // namespace game
