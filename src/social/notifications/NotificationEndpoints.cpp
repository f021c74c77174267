#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/net/APIHandler.h"
#include "src/social/net/SocialReply.h"
#include "src/social/notifications/NotificationRecords.h"

#include "engine/formats/PercentEncoding.h"

#include <utility>

// The in-app notification operations. None runs while the user's record has no device token.
namespace game {

namespace {

bool HasDeviceToken() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user && !user->device.device_token.empty();
}

}  // namespace

void APIHandler::UpdateNotificationDetails(bool isAsync, const std::string& notificationId, const std::string& userId,
                                           BoolCallback callback) {
    if (!callback) callback = [](bool) {};
    const AppConfig* config = ConfigFor("UpdateNotificationDetails");
    if (!config || !nativeAPIHandler || !HasDeviceToken()) return callback(false);
    const std::string body = ToJsonText(NotificationBody{notificationId, userId});
    nativeAPIHandler->Put(config->remoteNotificationURL + "mosval/notification/update", body, JSON_CONTENT_TYPE,
                          GetHeaders(EHeaderType::Generic, body), isAsync,
                          social::ReplyTo<NotificationResponse>(
                              *this, {.clockFromEveryReply = true}, [callback](NotificationResponse&) { callback(true); },
                              [callback] { callback(false); }));
}

void APIHandler::GetAllUnreadNotifications(const std::string& userId, int pageNo,
                                           std::function<void(bool, std::vector<Notification>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    const AppConfig* config = ConfigFor("GetAllUnreadNotifications");
    if (!config || !nativeAPIHandler || !HasDeviceToken()) return callback(false, {});
    const std::string url = config->remoteNotificationURL + "mosval_zarvo/notification/" +
                            engine::PercentEncode(userId) + "/page/" + std::to_string(pageNo) + "/limit/49";
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<NotificationResponseModel>(
                              *this, {.clockFromEveryReply = true},
                              [callback](NotificationResponseModel& reply) { callback(true, std::move(reply.data)); },
                              [callback] { callback(false, {}); }));
}

void APIHandler::GetNotificationsCount(const std::string& userId, std::function<void(bool, int)> callback) {
    if (!callback) callback = [](bool, int) {};
    const AppConfig* config = ConfigFor("GetNotificationsCount");
    if (!config || !nativeAPIHandler || !HasDeviceToken()) return callback(false, 0);
    const std::string url =
        config->remoteNotificationURL + "mosval/notification/" + engine::PercentEncode(userId) + "/count";
    nativeAPIHandler->Get(url, JSON_CONTENT_TYPE, GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<NotificationCountModel>(
                              *this, {.setsClock = false},
                              [callback](NotificationCountModel& reply) { callback(true, reply.data); },
                              [callback] { callback(false, 0); }));
}

}  // namespace game
