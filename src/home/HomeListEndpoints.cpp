#include "src/base/AppConfig.h"
#include "src/home/Achievement.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/home/QuestData.h"
#include "src/net/APIHandler.h"

#include <utility>

namespace game {

void APIHandler::GetAchievementsList(std::function<void(bool, std::vector<Achievement>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAchievementsList");
    if (!config) return callback(false, {}, true);
    SendHomeRequest<AchievementResponseModel>(
        *this, {HomeRequest::Verb::Get, config->remoteConfigURLForAchievements, "", QueuedReplyWithoutClock()},
        [callback](AchievementResponseModel& reply) { callback(true, std::move(reply.data.achievements), false); },
        [callback](bool isTimeout) { callback(false, {}, isTimeout); });
}

void APIHandler::GetQuestList(std::function<void(bool, std::vector<QuestData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetQuestList");
    if (!config) return callback(false, {}, true);
    SendHomeRequest<QuestResponseModel>(
        *this, {HomeRequest::Verb::Get, config->remoteConfigURLForQuest, "", QueuedReplyWithoutClock()},
        [callback](QuestResponseModel& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout) { callback(false, {}, isTimeout); });
}

// Both envelopes carry the server time as whole seconds, which the standard handling takes
// when it is above 0.

void APIHandler::GetFreePackRemainingTime(std::function<void(bool, std::optional<RemainingTimerModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetFreePackRemainingTime");
    if (!config) return callback(false, std::nullopt);
    SendHomeRequest<FreePackResponseModel>(
        *this, {HomeRequest::Verb::Get, config->remoteConfigURLForUser + "/v3/reward-pack", "", {}},
        [callback](FreePackResponseModel& reply) { callback(true, std::move(reply.data)); },
        [callback](bool) { callback(false, std::nullopt); });
}

void APIHandler::GetXPInfo(std::function<void(bool, std::vector<XPInfoModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetXPInfo");
    if (!config) return callback(false, {});
    HomeRequest request{HomeRequest::Verb::Get, config->remoteXPInfoURL, "", {}};
    request.options.mainThreadHop = true;
    SendHomeRequest<XPInfoModelResponse>(
        *this, std::move(request), [callback](XPInfoModelResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool) { callback(false, {}); });
}

}  // namespace game
