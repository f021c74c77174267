/*
 * Brings the payload of a push notification from the application to the hub, and offers the device
 * token while the component is enabled. Resuming the app fetches a payload and, if the hub is
 * ready for it, lets the hub finish loading. Pausing clears the hub's copy, so a resume acts only
 * on what is set after that.
 */
#include "src/social/NotificationManager.h"

#include "src/core/hub/GameManager.h"
#include "src/core/seams/FeatureSeams.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/AppLifecycle.h"
#include "engine/device/Preferences.h"

namespace game {

NotificationManager* NotificationManager::Instance() {
    engine::GameObject* object = engine::GameObject::Find(OBJECT_NAME);
    return object ? object->GetComponent<NotificationManager>() : nullptr;
}

void NotificationManager::DidLaunchedFromRemoteNotification() {
    const std::string payload = engine::Application::LaunchPayload();
    if (payload.empty()) return;
    // Cleared as soon as it is read, so a second call finds it empty and returns early.
    engine::Application::SetLaunchPayload("");
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return;
    hub->SendPushPayload(payload);
    hub->payLoadData = payload;
}

bool NotificationManager::IsNotificationEnabled() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey("IsNotificationEnabled")) preferences.SetInt("IsNotificationEnabled", 0);
    return preferences.GetInt("IsNotificationEnabled") == 1;
}

void NotificationManager::OnEnable() {
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) { OnPause(paused); });
    // The entry may be called after this component is gone; the checked reference then yields an
    // empty token.
    FeatureSeams::Current().pushDeviceToken = [self = engine::Ref(this)] {
        return self ? self->deviceToken : std::string();
    };
}

void NotificationManager::OnDisable() {
    _pause.Release();
    FeatureSeams::Current().pushDeviceToken = nullptr;
}

void NotificationManager::OnPause(bool paused) {
    GameManager* hub = GameManager::GetInstance();
    if (!hub) return;
    if (paused) {
        hub->payLoadData.clear();
        return;
    }
    DidLaunchedFromRemoteNotification();
    // Without a payload, or before deep links are initialized, a resume ends here and payLoadData
    // keeps its value.
    if (hub->deepLinkManager.IsInitialized && !hub->payLoadData.empty()) hub->GameFinishLoading();
}

}  // namespace game
