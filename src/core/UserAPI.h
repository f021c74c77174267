#pragma once

#include "src/model/LevelsDetail.h"
#include "src/model/Modules.h"
#include "src/model/StreakDailyRewardModel.h"
#include "src/model/UnlockedModule.h"
#include "src/net/EndpointGroup.h"

#include <functional>
#include <vector>

namespace game {

// The user's progress the hub and several features read: levels, unlocked modules, streak rewards.
class UserAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- core/UserEndpoints.cpp
    void GetLevelsInfo(std::function<void(bool, std::vector<LevelsDetail>)> callback);
    void GetUnlockedModules(std::function<void(bool, std::vector<Modules>, std::vector<UnlockedModule>)> callback);
    void UpdateModuleInfo(bool isAsync, int moduleId, APIHandler::BoolCallback callback);
    void GetStreakRewards(std::function<void(bool, std::vector<StreakDailyRewardModel>)> callback);
};

}  // namespace game
