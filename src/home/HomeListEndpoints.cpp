/*
 * Fetches the achievements, the quests and the XP list. Each is a GET without a body, sent through
 * SendHomeRequest, whose success handler moves the list out of the parsed reply. A failure gives
 * an empty list, so only the success flag tells it from a list that is really empty. Without a
 * client the callback runs before the method returns.
 */
#include "src/home/HomeAPI.h"

#include "src/base/AppConfig.h"
#include "src/home/achievements/Achievement.h"
#include "src/home/HomeReplies.h"
#include "src/home/HomeRequest.h"
#include "src/home/quests/QuestData.h"
#include "src/net/APIHandler.h"

#include <utility>

namespace game {

void HomeAPI::GetAchievementsList(std::function<void(bool, std::vector<Achievement>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAchievementsList");
    // A missing client is reported as a timeout, not as a plain failure.
    if (!api) return callback(false, {}, true);
    const AppConfig* config = &Config();
    SendHomeRequest<AchievementResponseModel>(
        *api, {HomeRequest::Verb::Get, config->remoteConfigURLForAchievements, "", QueuedReplyWithoutClock()},
        [callback](AchievementResponseModel& reply) { callback(true, std::move(reply.data.achievements), false); },
        [callback](bool isTimeout) { callback(false, {}, isTimeout); });
}

void HomeAPI::GetQuestList(std::function<void(bool, std::vector<QuestData>, bool isTimeout)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetQuestList");
    if (!api) return callback(false, {}, true);
    const AppConfig* config = &Config();
    SendHomeRequest<QuestResponseModel>(
        *api, {HomeRequest::Verb::Get, config->remoteConfigURLForQuest, "", QueuedReplyWithoutClock()},
        [callback](QuestResponseModel& reply) { callback(true, std::move(reply.data), false); },
        [callback](bool isTimeout) { callback(false, {}, isTimeout); });
}

void HomeAPI::GetXPInfo(std::function<void(bool, std::vector<XPInfoModel>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetXPInfo");
    if (!api) return callback(false, {});
    const AppConfig* config = &Config();
    HomeRequest request{HomeRequest::Verb::Get, config->remoteXPInfoURL, "", {}};
    // Only this one of the three requests sets mainThreadHop; the others take their options from
    // QueuedReplyWithoutClock.
    request.options.mainThreadHop = true;
    SendHomeRequest<XPInfoModelResponse>(
        *api, std::move(request), [callback](XPInfoModelResponse& reply) { callback(true, std::move(reply.data)); },
        [callback](bool) { callback(false, {}); });
}
}  // namespace game
