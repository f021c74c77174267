#pragma once

#include "src/social/chat/ReconnectBackoff.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace game {

// The push component on the scene object "NotificationManager": the device's push token,
// uploaded once to the user's record, and the push payloads handed to the deep-link router
// (the one that launched or resumed the app and those that arrive while it runs).
class NotificationManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "NotificationManager";
    // The key under which a push carries its payload.
    static constexpr const char* PAYLOAD_KEY = "payload";

    // The scene object of that name's component; null when there is none.
    static NotificationManager* Instance();

    void RegisterDeviceForPushNotifications() { isInitialized = true; }
    // Hands the intent's payload, when it carries one, to the engagement service and to the
    // hub's payLoadData, and removes it from the intent.
    void DidLaunchedFromRemoteNotification();
    // The native push service's entry points.
    void onTokenRefresh(const std::string& token);
    void onRemoteNotificationReceived(const std::string& notificationData);
    void UploadDeviceTokenToServer();
    // The preference "IsNotificationEnabled" is 1 (written as 0 when absent).
    static bool IsNotificationEnabled();

    std::string deviceToken;  // the push token of the native push service
    bool isInitialized = false;
    bool mIsTokenUpdated = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPause(bool paused);
    void OnUploaded(bool ok);
    double Now() const;

    engine::Subscription _pause;
    // A refused upload is tried again after a growing wait; only the first refusal alerts.
    ReconnectBackoff _retry;
    std::optional<double> _retryAt;
    bool _quiet = false;
};

}  // namespace game
