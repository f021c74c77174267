/*
 * Fetches the free pack's remaining time with a GET and claims the pack with a POST. Each call
 * hands its result to the callback: the reply's data on success, an empty optional on failure.
 * Without an API client the callback runs at once, inside the call.
 */
#include "src/store/StoreAPI.h"

#include "src/base/AppConfig.h"
#include "src/model/FreePackRecords.h"
#include "src/net/SignedRequest.h"

#include <utility>

// The free pack's timer and its claim. Both envelopes carry the server time as whole seconds,
// which the standard handling takes when it is above 0.
namespace game {

using detail::RequestVerb;
using detail::SendSignedRequest;

void StoreAPI::GetFreePackRemainingTime(std::function<void(bool, std::optional<RemainingTimerModel>)> callback) {
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetFreePackRemainingTime");
    if (!api) return callback(false, std::nullopt);
    SendSignedRequest<FreePackResponseModel>(
        *api, RequestVerb::Get, Config().remoteConfigURLForUser + "/v3/reward-pack", "", {},
        [callback](FreePackResponseModel& reply) { callback(true, std::move(reply.data)); },
        [callback](bool, const FreePackResponseModel&) { callback(false, std::nullopt); });
}

// The first argument has no name and no effect on the request.
void StoreAPI::UpdateFreePackStatus(bool, std::function<void(bool, std::optional<FreePackModel>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("UpdateFreePackStatus");
    // A missing client is reported as a timeout, so the caller handles both in the same way.
    if (!api) return callback(false, std::nullopt, true);
    SendSignedRequest<FreePackModelResponse>(
        *api, RequestVerb::Post, Config().remoteConfigURLForUser + "/v4/reward-pack", "", {},
        [callback](FreePackModelResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout, const FreePackModelResponse&) { callback(false, std::nullopt, isTimeout); });
}

}  // namespace game
