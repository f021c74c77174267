/*
 * Uploads the device's push token to the user's record and passes push payloads on to analytics
 * and the deep-link router. Update starts the upload once a token and a user with a source exist,
 * and OnUploaded either ends the matter or sets the time of the next try. Payloads come in two
 * ways: one that arrives while the app runs is routed directly, and one from a launch or resume is
 * parked in AppStart and released by OnPause.
 */
#include "src/social/notifications/NotificationManager.h"

#include "src/base/AppConfig.h"
#include "src/base/JsonRecord.h"
#include "src/base/FileEncryptor.h"
#include "src/base/Utils.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/routing/DeepLinkManager.h"
#include "src/core/services/AppStart.h"
#include "src/net/APIHandler.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/AppLifecycle.h"
#include "engine/device/Preferences.h"
#include "engine/formats/BoundedJson.h"

namespace game {

NotificationManager* NotificationManager::Instance() {
    engine::GameObject* object = engine::GameObject::Find(OBJECT_NAME);
    return object ? object->GetComponent<NotificationManager>() : nullptr;
}

void NotificationManager::DidLaunchedFromRemoteNotification() {
    const std::string payload = engine::Application::LaunchPayload();
    if (payload.empty()) return;
    // Cleared once taken, so that the next resume does not report and route the same payload
    // again.
    engine::Application::SetLaunchPayload("");
    AnalyticsManager::SendPushPayload(payload);
    AppStart::Current().SetPendingPayload(payload);
}

void NotificationManager::onTokenRefresh(const std::string& token) {
    // An empty token is ignored, so it cannot wipe one already known.
    if (!token.empty()) deviceToken = token;
}

void NotificationManager::onRemoteNotificationReceived(const std::string& notificationData) {
    if (notificationData.empty()) return;
    std::string payload = notificationData;
    try {
        const auto json = engine::ParseJson<detail::Json>(notificationData);
        if (json.is_object() && json.contains(PAYLOAD_KEY)) {
            const auto& inner = json[PAYLOAD_KEY];
            // A payload may come as a string or as nested JSON; {"payload":"abc"} gives abc
            // without its quotes, and {"payload":{"a":1}} gives {"a":1}. Without the key the whole
            // text is the payload, while text that does not parse is logged and dropped.
            payload = inner.is_string() ? inner.get<std::string>() : inner.dump();
        }
    } catch (const std::exception& error) {
        APIHandler::MosvalDebug(error);
        return;
    }
    if (payload.empty()) return;
    AnalyticsManager::SendPushPayload(payload);
    // Analytics has the payload by now even if it is not routed; nothing here keeps it for later.
    if (AppStart::Current().RoutesPayloads()) DeepLinkManager::Current().LoadPayLoadData(payload);
}

bool NotificationManager::IsNotificationEnabled() {
    auto& preferences = engine::Preferences::Instance();
    // Asking also stores the default, so notifications count as off until something sets the value
    // to 1.
    if (!preferences.HasKey("IsNotificationEnabled")) preferences.SetInt("IsNotificationEnabled", 0);
    return preferences.GetInt("IsNotificationEnabled") == 1;
}

void NotificationManager::OnEnable() {
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) { OnPause(paused); });
}

void NotificationManager::OnDisable() {
    // The handler captures a bare this, so it must not outlive the enabled state.
    _pause.Release();
}

void NotificationManager::Update() {
    if (deviceToken.empty() && GetNativeToken) deviceToken = GetNativeToken();
    if (mIsTokenUpdated || deviceToken.empty()) return;
    if (_retryAt && Now() < *_retryAt) return;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!user || user->source.empty()) return;
    // Set before the upload starts, or the following frames would send it again while the reply is
    // pending.
    mIsTokenUpdated = true;
    UploadDeviceTokenToServer();
}

void NotificationManager::UploadDeviceTokenToServer() {
    // The method is public, so it checks for itself what Update has already checked.
    const UserDetailsResponseModel* user = GameServices::Current().user();
    const AppConfig* config = AppConfig::Instance();
    APIHandler* api = GameServices::Current().api();
    // Without these the upload stays marked as started: it is not tried again this run.
    if (deviceToken.empty() || !user || !config || !Utils::FileExist(FileEncryptor::EncryptedPath(config->TokenPath())))
        return;
    if (!api || !api->nativeAPIHandler) return;
    detail::Json attributes = detail::Json::object();
    attributes["source"] = user->source;
    attributes["device_token"] = deviceToken;
    const FormFields fields{{"attributes", attributes.dump()}};
    auto done = [self = engine::Ref(this)](bool ok) {
        if (self) self->OnUploaded(ok);
    };
    // After a refusal has alerted once, the retries alert only for a log-out.
    api->nativeAPIHandler->MultipartPut(config->remoteConfigURLForUser + "/v5/user", fields, {}, "", "",
                                        api->GetHeaders(EHeaderType::Generic, APIHandler::SignedFormText(fields)), true,
                                        api->BoolReply({.mainThreadHop = true, .alertOnlyOn401 = _quiet}, done));
}

void NotificationManager::OnUploaded(bool ok) {
    if (ok) {
        _retry.Reset();
        _retryAt.reset();
        return;
    }
    // Lets Update try again, but not before _retryAt: a refusal at 100 s with a wait of 5 s holds
    // it back until 105 s.
    mIsTokenUpdated = false;
    _quiet = true;
    _retryAt = Now() + _retry.Next();
}

void NotificationManager::OnPause(bool paused) {
    if (paused) {
        AppStart::Current().ClearPendingPayload();
        return;
    }
    // Has to come before the test below, since it is what stores the pending payload. A payload
    // left from before the pause was cleared when the app paused.
    DidLaunchedFromRemoteNotification();
    if (AppStart::Current().RoutesPayloads() && !AppStart::Current().PendingPayload().empty()) AppStart::Current().GameFinishLoading();
}

double NotificationManager::Now() const { return engine::World::Current().clock().unscaledTime; }

}  // namespace game
