#include "src/base/AppConfig.h"
#include "src/model/ModuleUnlockedAttributes.h"
#include "src/core/UserStateResponses.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <utility>

namespace game {

void APIHandler::GetLevelsInfo(std::function<void(bool, std::vector<LevelsDetail>)> callback) {
    const AppConfig* config = ConfigFor("GetLevelsInfo");
    if (!config || !nativeAPIHandler) {
        if (callback) callback(false, {});
        return;
    }
    nativeAPIHandler->Get(
        config->remoteConfigURLForStaging + "/v2/levels", JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) {
                if (callback) callback(false, {});
                return;
            }
            HandleReply<LevelsResponseModel>(*self, 
                std::move(text), {.mainThreadHop = true},
                [callback](LevelsResponseModel& reply) {
                    if (callback) callback(true, std::move(reply.data));
                },
                [callback](bool, const LevelsResponseModel&) {
                    if (callback) callback(false, {});
                });
        });
}

void APIHandler::GetUnlockedModules(
    std::function<void(bool, std::vector<Modules>, std::vector<UnlockedModule>)> callback) {
    const AppConfig* config = ConfigFor("GetUnlockedModules");
    if (!config || !nativeAPIHandler) {
        if (callback) callback(false, {}, {});
        return;
    }
    nativeAPIHandler->Get(
        config->GetUnlockedModules, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) {
                if (callback) callback(false, {}, {});
                return;
            }
            HandleReply<UnlockedModulesResponseModel>(*self, 
                std::move(text), {},
                [callback](UnlockedModulesResponseModel& reply) {
                    if (callback) callback(true, std::move(reply.data.modules), std::move(reply.data.available_modules));
                },
                [callback](bool, const UnlockedModulesResponseModel&) {
                    if (callback) callback(false, {}, {});
                });
        });
}

void APIHandler::UpdateModuleInfo(bool isAsync, int moduleId, BoolCallback callback) {
    const AppConfig* config = ConfigFor("UpdateModuleInfo");
    if (!config || !nativeAPIHandler) {
        if (callback) callback(false);
        return;
    }
    ModuleUnlockedAttributes body;
    body.attributes.module_locked = moduleId;
    const std::string bodyText = ToJsonText(body);
    nativeAPIHandler->Put(
        config->GetUserDetails + "/updateInfo", bodyText, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, bodyText),
        isAsync, [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) {
                if (callback) callback(false);
                return;
            }
            HandleReply<BaseResponse>(*self, 
                std::move(text), {},
                [callback](BaseResponse&) {
                    if (callback) callback(true);
                },
                [callback](bool, const BaseResponse&) {
                    if (callback) callback(false);
                });
        });
}

void APIHandler::GetStreakRewards(std::function<void(bool, std::vector<StreakDailyRewardModel>)> callback) {
    const AppConfig* config = ConfigFor("GetStreakRewards");
    if (!config || !nativeAPIHandler) {
        if (callback) callback(false, {});
        return;
    }
    nativeAPIHandler->Get(
        config->GetStreakRewards, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) {
                if (callback) callback(false, {});
                return;
            }
            HandleReply<StreakRewardsResponseModel>(*self, 
                std::move(text), {.mainThreadHop = true},
                [callback](StreakRewardsResponseModel& reply) {
                    if (callback) callback(true, std::move(reply.data));
                },
                [callback](bool, const StreakRewardsResponseModel&) {
                    if (callback) callback(false, {});
                });
        });
}

}  // namespace game
