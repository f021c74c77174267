#include "src/base/AppConfig.h"
#include "src/home/DailyRewardsResponseData.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/core/seams/PushNotifications.h"
#include "src/net/StandardReply.h"

#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <utility>

namespace game {

namespace {

// The device's offset from UTC as hours:minutes:seconds, a minus sign west of Greenwich.
std::string UtcOffsetText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    const long magnitude = std::labs(offset);
    return fmt::format("{}{:02}:{:02}:{:02}", offset < 0 ? "-" : "", magnitude / 3600, (magnitude % 3600) / 60,
                       magnitude % 60);
}

}  // namespace

void APIHandler::GetDailyRewardsRemainingTime(
    std::function<void(bool, std::optional<DailyRewardsResponseData>, std::string timestamp)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetDailyRewardsRemainingTime");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, "");
    nativeAPIHandler->Get(
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/rewards", JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt, "");
            HandleReply<DailyRewardsResponseModel>(*self, 
                std::move(text), {},
                [callback](DailyRewardsResponseModel& reply) { callback(true, std::move(reply.data), reply.timestamp); },
                [callback](bool, const DailyRewardsResponseModel&) { callback(false, std::nullopt, ""); });
        });
}

void APIHandler::UpdateDailyRewards(
    bool isAsync, std::function<void(bool, std::optional<RemainingHours>, int rewards, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("UpdateDailyRewards");
    if (!config || !nativeAPIHandler) return callback(false, std::nullopt, 0, true);
    DailyRewardsClaimBody body;
    body.attributes.timeZone = UtcOffsetText();
    body.attributes.d_id = PushNotifications::Token();
    const std::string bodyText = ToJsonText(body);
    nativeAPIHandler->Post(
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/rewards", bodyText, JSON_CONTENT_TYPE,
        GetHeaders(EHeaderType::Generic, bodyText), isAsync,
        [self = engine::Ref<APIHandler>(this), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt, 0, true);
            HandleReply<DailyRewardsResponseModel>(*self, 
                std::move(text), {},
                [callback](DailyRewardsResponseModel& reply) {
                    RemainingHours next = reply.data.RemainingTime(reply.timestamp);
                    callback(true, next, reply.data.rewards, false);
                },
                [callback](bool isTimeout, const DailyRewardsResponseModel&) {
                    callback(false, std::nullopt, 0, isTimeout);
                });
        });
}

}  // namespace game
