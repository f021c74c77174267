/*
 * Declares the calls that update one in-app notification, list a page of them and count them, each
 * answering through its callback.
 */
#pragma once

#include "src/net/EndpointGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// Naming the type is enough for the signature below; callers that use the list need
// NotificationRecords.h.
struct Notification;

// The in-app notification operations; each fails at once without a device token.
class NotificationAPI : public EndpointGroup {
public:
    using EndpointGroup::EndpointGroup;

    // -- social/notifications/NotificationEndpoints.cpp
    void UpdateNotificationDetails(bool isAsync, const std::string& notificationId, const std::string& userId,
                                   APIHandler::BoolCallback callback);
    void GetAllUnreadNotifications(const std::string& userId, int pageNo,
                                   std::function<void(bool, std::vector<Notification>)> callback);
    void GetNotificationsCount(const std::string& userId, std::function<void(bool, int)> callback);
};

}  // namespace game
