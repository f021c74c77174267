/*
 * Sends the spin-wheel and streak requests and turns each typed reply into plain callback
 * arguments. Each method takes the same path: it swaps an empty callback for one that does
 * nothing, asks Client for the API, and gives SendHomeRequest a success and a failure handler.
 * Both handlers hold the callback by value, so it lasts while the request is out.
 */
#include "src/home/HomeAPI.h"

#include "src/base/AppConfig.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/home/spin/SpinWheelRecords.h"
#include "src/net/APIHandler.h"

#include <utility>

namespace game {

void HomeAPI::GetSpinWheelData(std::function<void(bool, std::optional<WheelsData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetSpinWheelData");
    // Without a client the answer comes before this method returns, so the caller must be ready
    // for the callback inside its own call.
    if (!api) return callback(false, std::nullopt);
    const AppConfig* config = &Config();
    SendHomeRequest<SpinWheelDataResponse>(
        *api, {HomeRequest::Verb::Get, config->remoteConfigURLForSpinWheel, "", {}},
        [callback](SpinWheelDataResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool) { callback(false, std::nullopt); });
}

void HomeAPI::ClaimSpinReward(bool, int section_number, int vip, const std::string& id, const std::string& claim_id,
                                 std::function<void(bool, std::optional<WheelRewardsData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("ClaimSpinReward");
    // A missing client is reported as a timeout, just as SendHomeRequest does when the native
    // handler is absent.
    if (!api) return callback(false, std::nullopt, true);
    const AppConfig* config = &Config();
    ClaimSpinRewardBody body;
    body.attributes = {section_number, vip, id, claim_id};
    SendHomeRequest<ClaimSpinRewardResponse>(
        *api, {HomeRequest::Verb::Post, config->remoteConfigURLForSpinWheel, ToJsonText(body), {}},
        [callback](ClaimSpinRewardResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout) { callback(false, std::nullopt, isTimeout); });
}

void HomeAPI::UpdateStreakReward(
    int order,
    std::function<void(bool, std::optional<PackDetail>, std::optional<std::vector<Card>>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("UpdateStreakReward");
    if (!api) return callback(false, std::nullopt, std::nullopt, true);
    const AppConfig* config = &Config();
    // The order goes into the address, so order 3 ends it in "/3/claim" and no body is needed.
    SendHomeRequest<StreakUpdateResponse>(
        *api,
        {HomeRequest::Verb::Get, config->GetStreakRewards + "/" + std::to_string(order) + "/claim", "", QueuedReply()},
        [callback](StreakUpdateResponse& reply) {
            // A claim without a pack still succeeded.
            if (reply.data.pack.empty()) return callback(true, std::nullopt, std::nullopt, false);
            // Only the first pack is handed on. The reply is not const here, so its parts can be
            // moved out.
            StreakPacks& first = reply.data.pack.front();
            callback(true, std::move(first.pack_info), std::move(first.cards), false);
        },
        [callback](bool isTimeout) { callback(false, std::nullopt, std::nullopt, isTimeout); });
}
}  // namespace game
