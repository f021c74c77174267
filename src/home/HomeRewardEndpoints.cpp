#include "src/base/AppConfig.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/home/SpinWheelRecords.h"
#include "src/net/APIHandler.h"

#include <utility>

namespace game {

void APIHandler::GetSpinWheelData(std::function<void(bool, std::optional<WheelsData>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetSpinWheelData");
    if (!config) return callback(false, std::nullopt);
    SendHomeRequest<SpinWheelDataResponse>(
        *this, {HomeRequest::Verb::Get, config->remoteConfigURLForSpinWheel, "", {}},
        [callback](SpinWheelDataResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool) { callback(false, std::nullopt); });
}

void APIHandler::ClaimSpinReward(bool, int section_number, int vip, const std::string& id,
                                 std::function<void(bool, std::optional<WheelRewardsData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("ClaimSpinReward");
    if (!config) return callback(false, std::nullopt, true);
    ClaimSpinRewardBody body;
    body.attributes = {section_number, vip, id};
    SendHomeRequest<ClaimSpinRewardResponse>(
        *this, {HomeRequest::Verb::Post, config->remoteConfigURLForSpinWheel, ToJsonText(body), {}},
        [callback](ClaimSpinRewardResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout) { callback(false, std::nullopt, isTimeout); });
}

void APIHandler::UpdateFreePackStatus(bool,
                                      std::function<void(bool, std::optional<FreePackModel>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("UpdateFreePackStatus");
    if (!config) return callback(false, std::nullopt, true);
    SendHomeRequest<FreePackModelResponse>(
        *this, {HomeRequest::Verb::Post, config->remoteConfigURLForUser + "/v4/reward-pack", "", {}},
        [callback](FreePackModelResponse& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout) { callback(false, std::nullopt, isTimeout); });
}

void APIHandler::UpdateStreakReward(
    int order,
    std::function<void(bool, std::optional<PackDetail>, std::optional<std::vector<Card>>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("UpdateStreakReward");
    if (!config) return callback(false, std::nullopt, std::nullopt, true);
    SendHomeRequest<StreakUpdateResponse>(
        *this,
        {HomeRequest::Verb::Get, config->GetStreakRewards + "/" + std::to_string(order) + "/claim", "", QueuedReply()},
        [callback](StreakUpdateResponse& reply) {
            // A claim without a pack still succeeded.
            if (reply.data.pack.empty()) return callback(true, std::nullopt, std::nullopt, false);
            StreakPacks& first = reply.data.pack.front();
            callback(true, std::move(first.pack_info), std::move(first.cards), false);
        },
        [callback](bool isTimeout) { callback(false, std::nullopt, std::nullopt, isTimeout); });
}

}  // namespace game
