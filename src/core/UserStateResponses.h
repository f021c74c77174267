#pragma once

#include "src/model/LevelsDetail.h"
#include "src/model/Modules.h"
#include "src/model/StreakDailyRewardModel.h"
#include "src/model/UnlockedModule.h"
#include "src/model/BaseResponse.h"
#include "src/base/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The reply of the level table.
struct LevelsResponseModel : BaseResponse {
    std::vector<LevelsDetail> data;
};

JSON_RECORD(LevelsResponseModel, status, message, timestamp, data)

// The home modules of the user's country and the modules the server offers there.
struct UnlockedModulesData {
    std::string _id;
    std::string cnty_code;
    std::vector<UnlockedModule> available_modules;
    std::vector<Modules> modules;
};

JSON_RECORD(UnlockedModulesData, _id, cnty_code, available_modules, modules)

struct UnlockedModulesResponseModel : BaseResponse {
    std::int64_t ts = 0;
    UnlockedModulesData data;
};

JSON_RECORD(UnlockedModulesResponseModel, status, message, timestamp, ts, data)

// The reply of the streak rewards.
struct StreakRewardsResponseModel : BaseResponse {
    std::int64_t ts = 0;
    std::vector<StreakDailyRewardModel> data;
};

JSON_RECORD(StreakRewardsResponseModel, status, message, timestamp, ts, data)

}  // namespace game
