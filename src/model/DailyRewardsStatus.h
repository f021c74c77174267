#pragma once

#include "src/model/RemainingTime.h"

#include <string>

namespace game {

// The daily-coins tile's state, counted down once a second by the hub.
struct DailyRewardsStatus {
    RemainingHours remainingTime;
    bool isClaimOn = false;
    std::string reward_type;
    int reward_value = 0;
    float reward_multiplier = 0;
};

}  // namespace game
