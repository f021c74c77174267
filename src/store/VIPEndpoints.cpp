/*
 * Asks the server for the user's VIP record and works out how much VIP time is left. The request
 * goes straight through the client's native handler with generic headers, and HandleReply parses
 * the text. The caller gets the first record of the reply.
 */
#include "src/store/StoreAPI.h"

#include "src/base/AppConfig.h"
#include "src/net/APIHandler.h"
#include "src/net/StandardReply.h"
#include "src/store/vip/UserVIPResponseData.h"
#include "src/store/vip/VIPCountdown.h"

#include "engine/core/Ref.h"

#include <utility>

namespace game {

RemainingTime UserVIPResponseData::GetRemainingTime(std::int64_t currentTimestamp) {
    // A reply's expiry may be any int64: the difference saturates instead of overflowing.
    std::int64_t diff = 0;
    // An expiry of 1000 at time 400 leaves 600 seconds. On overflow a positive expiry counts as
    // the longest time and any other as none.
    if (__builtin_sub_overflow(expires_at, currentTimestamp, &diff)) diff = expires_at > 0 ? INT64_MAX : 0;
    remainingTime = SplitVIPSeconds(diff);
    return remainingTime;
}

void StoreAPI::GetUserVIPStatus(std::function<void(bool, std::optional<UserVIPResponseData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetUserVIPStatus");
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    api->nativeAPIHandler->Get(
        config->remoteConfigURLForPurchaseWithCoin + "/user_role", APIHandler::JSON_CONTENT_TYPE,
        api->GetHeaders(EHeaderType::Generic, ""),
        [self = engine::Ref<APIHandler>(api), callback = std::move(callback)](std::string text) {
            // The client may be gone when the answer comes, and HandleReply needs it, so this
            // counts as a failure.
            if (!self) return callback(false, std::nullopt);
            HandleReply<UserVIPResponseModel>(*self, 
                std::move(text), {},
                [callback](UserVIPResponseModel& reply) {
                    // An empty list is a successful answer: the caller gets true with a default
                    // record.
                    callback(true, reply.data.empty() ? UserVIPResponseData{} : std::move(reply.data.front()));
                },
                [callback](bool, const UserVIPResponseModel&) { callback(false, std::nullopt); });
        });
}

}  // namespace game
