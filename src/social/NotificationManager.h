#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

// The push component on the scene object "NotificationManager": the device's push token and
// the payload that the launching intent carries, which it hands to the hub.
class NotificationManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "NotificationManager";

    // The scene object of that name's component; null when there is none.
    static NotificationManager* Instance();

    void RegisterDeviceForPushNotifications() { isInitialized = true; }
    // Hands the intent's payload, when it carries one, to the engagement service and to the
    // hub's payLoadData, and removes it from the intent.
    void DidLaunchedFromRemoteNotification();
    // The preference "IsNotificationEnabled" is 1 (written as 0 when absent).
    static bool IsNotificationEnabled();

    std::string deviceToken;  // the push token of the native push service
    bool isInitialized = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPause(bool paused);

    engine::Subscription _pause;
};

}  // namespace game
