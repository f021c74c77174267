/*
 * Requests the level table, the unlocked modules and the streak rewards, and sends a module update
 * for the user. The four operations share one course: get the client, build the request from the
 * configuration, then let HandleReply parse the text and choose between the success and the
 * failure handler. Failure arrives as false with empty lists, whether the client was missing at
 * the start, gone when the reply came, or the reply was not accepted. A callback may be empty, so
 * it is tested before each call; calling an empty std::function would throw.
 */
#include "src/core/UserAPI.h"

#include "src/base/AppConfig.h"
#include "src/model/ModuleUnlockedAttributes.h"
#include "src/core/UserStateResponses.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <utility>

namespace game {

void UserAPI::GetLevelsInfo(std::function<void(bool, std::vector<LevelsDetail>)> callback) {
    APIHandler* api = Client("GetLevelsInfo");
    if (!api) {
        if (callback) callback(false, {});
        return;
    }
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForStaging + "/v2/levels", APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The request does not rely on the client still being there: the Ref is checked first,
            // because HandleReply is given *self.
            if (!self) {
                if (callback) callback(false, {});
                return;
            }
            // Both handlers copy the callback, since either may be the one that runs. The success
            // handler gets the reply as a non-const reference and can move the list out instead of
            // copying it.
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

// One reply fills two lists: data.modules becomes the second argument and data.available_modules
// the third. The record declares them the other way round, so keep the order here when changing
// either. The other reply fields, such as cnty_code and ts, are not passed on.
void UserAPI::GetUnlockedModules(
    std::function<void(bool, std::vector<Modules>, std::vector<UnlockedModule>)> callback) {
    APIHandler* api = Client("GetUnlockedModules");
    if (!api) {
        if (callback) callback(false, {}, {});
        return;
    }
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->GetUnlockedModules, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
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

// The module's id travels as attributes.module_locked in the body, and isAsync goes unchanged to
// Put. The callback learns only whether the update was accepted; nothing else of the reply reaches
// it.
void UserAPI::UpdateModuleInfo(bool isAsync, int moduleId, APIHandler::BoolCallback callback) {
    APIHandler* api = Client("UpdateModuleInfo");
    if (!api) {
        if (callback) callback(false);
        return;
    }
    const AppConfig* config = &Config();
    ModuleUnlockedAttributes body;
    body.attributes.module_locked = moduleId;
    // Serialized once, so that GetHeaders receives exactly the text that is sent; a change to the
    // body must come before this line.
    const std::string bodyText = ToJsonText(body);
    api->nativeAPIHandler->Put(
        config->GetUserDetails + "/updateInfo", bodyText, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, bodyText),
        isAsync, [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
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

// Sets mainThreadHop as GetLevelsInfo does, while the module operations leave HandleReply's
// options at their defaults. Only the reward list is handed on; the reply's ts is dropped.
void UserAPI::GetStreakRewards(std::function<void(bool, std::vector<StreakDailyRewardModel>)> callback) {
    APIHandler* api = Client("GetStreakRewards");
    if (!api) {
        if (callback) callback(false, {});
        return;
    }
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->GetStreakRewards, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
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
