/*
 * Builds the requests for the in-app notifications and turns each reply into one call of the
 * caller's callback. The three methods share a pattern: replace an empty callback, get the client,
 * check for a device token, build the address or body, then send. Whatever stops a call before
 * sending is reported as false, with an empty list or a zero count where the callback takes one.
 */
#include "src/social/notifications/NotificationAPI.h"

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

// Looks at the token in the user's record, not at the one NotificationManager holds, so a token
// known to the device alone does not open these calls.
bool HasDeviceToken() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user && !user->device.device_token.empty();
}

}  // namespace

void NotificationAPI::UpdateNotificationDetails(bool isAsync, const std::string& notificationId, const std::string& userId,
                                           APIHandler::BoolCallback callback) {
    // Done before the first early return, because those returns call it and calling an empty
    // std::function throws.
    if (!callback) callback = [](bool) {};
    APIHandler* api = Client("UpdateNotificationDetails");
    if (!api || !HasDeviceToken()) return callback(false);
    const AppConfig* config = &Config();
    // The same text is sent and given to GetHeaders, so any change to the body has to happen
    // before both uses.
    const std::string body = ToJsonText(NotificationBody{notificationId, userId});
    api->nativeAPIHandler->Put(config->remoteNotificationURL + "mosval/notification/update", body, APIHandler::JSON_CONTENT_TYPE,
                          api->GetHeaders(EHeaderType::Generic, body), isAsync,
                          social::ReplyTo<NotificationResponse>(
                              *api, {.clockFromEveryReply = true}, [callback](NotificationResponse&) { callback(true); },
                              [callback] { callback(false); }));
}

void NotificationAPI::GetAllUnreadNotifications(const std::string& userId, int pageNo,
                                           std::function<void(bool, std::vector<Notification>)> callback) {
    if (!callback) callback = [](auto&&...) {};
    APIHandler* api = Client("GetAllUnreadNotifications");
    if (!api || !HasDeviceToken()) return callback(false, {});
    const AppConfig* config = &Config();
    const auto user = PathSegment("GetAllUnreadNotifications", userId);
    // When PathSegment gives nothing for the id, no request goes out.
    if (!user) return callback(false, {});
    // For page 0 and an id that stays "u7" as a path segment, the address ends in
    // "u7/page/0/limit/49".
    const std::string url = config->remoteNotificationURL + "mosval_zarvo/notification/" +
                            *user + "/page/" + std::to_string(pageNo) + "/limit/49";
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<NotificationResponseModel>(
                              *api, {.clockFromEveryReply = true},
                              [callback](NotificationResponseModel& reply) { callback(true, std::move(reply.data)); },
                              [callback] { callback(false, {}); }));
}

void NotificationAPI::GetNotificationsCount(const std::string& userId, std::function<void(bool, int)> callback) {
    if (!callback) callback = [](bool, int) {};
    APIHandler* api = Client("GetNotificationsCount");
    // The 0 given on failure looks like a real count of none, so callers have to check the flag to
    // tell them apart.
    if (!api || !HasDeviceToken()) return callback(false, 0);
    const AppConfig* config = &Config();
    const auto user = PathSegment("GetNotificationsCount", userId);
    if (!user) return callback(false, 0);
    const std::string url =
        config->remoteNotificationURL + "mosval/notification/" + *user + "/count";
    api->nativeAPIHandler->Get(url, APIHandler::JSON_CONTENT_TYPE, api->GetHeaders(EHeaderType::Generic, ""),
                          social::ReplyTo<NotificationCountModel>(
                              *api, {.setsClock = false},
                              [callback](NotificationCountModel& reply) { callback(true, reply.data); },
                              [callback] { callback(false, 0); }));
}

}  // namespace game
