#pragma once

#include "src/model/BaseResponse.h"
#include "src/model/Reward.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One tier of an achievement ("bronze" to "diamond") with the user's progress.
struct AchievementTier {
    std::string tier_type;
    int u_activity_count = 0;
    int activity_count = 0;
    bool claimed = false;
    bool enabled = false;  // reached and claimable
    std::string name;
    std::string desc;
    std::vector<AchievementReward> reward_settings;
};
JSON_RECORD(AchievementTier, tier_type, u_activity_count, activity_count, claimed, enabled, name, desc, reward_settings)

struct Achievement {
    std::string _id;
    std::string achievement_id;
    std::string activity;  // also names the row's icon and badge artwork
    std::vector<AchievementTier> tiers;
    std::string name;
};
JSON_RECORD(Achievement, _id, achievement_id, activity, tiers, name)

struct AchievementData {
    std::vector<Achievement> achievements;
};
JSON_RECORD(AchievementData, achievements)

struct AchievementResponseModel : BaseResponse {
    std::int64_t ts = 0;
    AchievementData data;
};
JSON_RECORD(AchievementResponseModel, status, message, timestamp, ts, data)

}  // namespace game
