/*
 * Reads the daily rewards with a GET and claims them with a POST to the same address. Both replies
 * parse into the same model, but the read passes on the data and its timestamp, while the claim
 * already works out the time to the next reward. The reply handlers hold a Ref to the API handler,
 * and a reply that arrives after it is gone is reported as a failure.
 */
#include "src/home/HomeAPI.h"

#include "src/base/AppConfig.h"
#include "src/home/daily/DailyRewardsResponseData.h"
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
    // In seconds east of UTC, with any daylight saving in force now included.
    const long offset = local.tm_gmtoff;
    // The parts are taken from the magnitude, as dividing a negative offset would put a minus into
    // several of them. An offset of 19800 gives 05:30:00 and -12600 gives -03:30:00.
    const long magnitude = std::labs(offset);
    return fmt::format("{}{:02}:{:02}:{:02}", offset < 0 ? "-" : "", magnitude / 3600, (magnitude % 3600) / 60,
                       magnitude % 60);
}

}  // namespace

void HomeAPI::GetDailyRewardsRemainingTime(
    std::function<void(bool, std::optional<DailyRewardsResponseData>, std::string timestamp)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetDailyRewardsRemainingTime");
    if (!api) return callback(false, std::nullopt, "");
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/rewards", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            if (!self) return callback(false, std::nullopt, "");
            HandleReply<DailyRewardsResponseModel>(*self, 
                std::move(text), {},
                [callback](DailyRewardsResponseModel& reply) { callback(true, std::move(reply.data), reply.timestamp); },
                [callback](bool, const DailyRewardsResponseModel&) { callback(false, std::nullopt, ""); });
        });
}

void HomeAPI::UpdateDailyRewards(
    bool isAsync, std::function<void(bool, std::optional<RemainingHours>, int rewards, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("UpdateDailyRewards");
    if (!api) return callback(false, std::nullopt, 0, true);
    const AppConfig* config = &Config();
    DailyRewardsClaimBody body;
    body.attributes.timeZone = UtcOffsetText();
    body.attributes.d_id = PushNotifications::Token();
    // Serialized once, so the headers are made from exactly the text that is posted.
    const std::string bodyText = ToJsonText(body);
    api->nativeAPIHandler->Post(
        config->remoteConfigURLForPurchaseWithCoin + "/v6/user/rewards", bodyText, APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, bodyText), isAsync,
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // With the API handler gone the claim counts as a timeout, as it does when there was
            // no client to begin with.
            if (!self) return callback(false, std::nullopt, 0, true);
            HandleReply<DailyRewardsResponseModel>(*self, 
                std::move(text), {},
                [callback](DailyRewardsResponseModel& reply) {
                    // Worked out here from the reply's own timestamp, so the caller gets hours,
                    // minutes and seconds and needs no timestamp.
                    RemainingHours next = reply.data.RemainingTime(reply.timestamp);
                    callback(true, next, reply.data.rewards, false);
                },
                [callback](bool isTimeout, const DailyRewardsResponseModel&) {
                    callback(false, std::nullopt, 0, isTimeout);
                });
        });
}
}  // namespace game
