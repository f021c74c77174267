#pragma once

#include "src/base/JsonRecord.h"
#include "src/model/Reward.h"

#include <string>
#include <vector>

namespace game {

// One day of the streak rewards.
struct StreakDailyRewardModel {
    std::string name;
    int order = 0;
    bool enabled = false;
    bool claimed = false;
    std::vector<Reward> rewards;
};

JSON_RECORD(StreakDailyRewardModel, name, order, enabled, claimed, rewards)

}  // namespace game
