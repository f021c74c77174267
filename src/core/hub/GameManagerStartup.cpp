/*
 * Brings up the hub's services and then starts the game. Initialize works in a fixed order:
 * analytics and crash services, scene control and routing, the API handler, the data handler, the
 * features' own parts, then the timestamps. Only after that does it raise the token event, and
 * only for a stored token that is logged in. StartGame is a separate entry that reads the stored
 * token again and either requests the user details or opens the login scene.
 */
#include "src/core/hub/GameManager.h"
#include "src/core/services/Session.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/base/TimeCalculation.h"
#include "src/core/TimeStamps.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/analytics/CrashAndPushServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HubStartup.h"
#include "src/core/seams/PushNotifications.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/routing/RoutingSetup.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/net/TokenStore.h"

#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/log/Log.h"

#include <filesystem>

namespace game {

std::optional<TokenModel> GameManager::ReadStoredToken() { return TokenStore::ReadStoredToken(); }

void GameManager::Initialize() {
    const AppConfig* config = AppConfig::Instance();
    // The key has to be set before StartAnalyticsManager runs. Without a config it keeps its
    // earlier value.
    if (config) AnalyticsManager::ANALYTICS_API_KEY = config->analyticsApiKey;
    AnalyticsManager::StartAnalyticsManager();
    StartCrashAndPushServices();
    dailyRewardStatus.reset();

    NavigationServices::Current().CreateSceneController();
    AttachRouting(*this);

    // A handler already in the world is reused, and a new object is made only when none is found.
    apiHandler = engine::GameObject::FindObjectOfType<APIHandler>(true);
    if (!apiHandler) apiHandler = &engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    apiHandler->Init(httpClientFactory ? httpClientFactory() : nullptr);

    // On a repeated Initialize the data handler is set up again in place, so pointers to it stay
    // valid.
    if (dataHandler) {
        dataHandler->Initialize(*this);
    } else {
        dataHandler = std::make_unique<DataHandler>(*this);
    }

    // The features' long-lived parts: the VIP countdown, achievements, notification pop-ups.
    if (HubStartup* startup = Offered<HubStartup>()) startup->Initialize(gameObject());

    timestamps = TimeStamps::Read();
    NavigationServices::Current().timestamps = timestamps;
    timestamps->GetLatestTimeStamps(*this);

    // Set before GameLaunchAPIs because RoutePendingPayload refuses to work until it is true, and
    // the token event's handlers run from that call.
    isInstalize = true;
    GameLaunchAPIs();
}

void GameManager::StartCrashAndPushServices() {
    // Without a config the options keep their defaults, and the services are started all the same.
    engine::CrashPushOptions options;
    if (const AppConfig* config = AppConfig::Instance()) {
        options.apiKey = config->crashPushApiKey;
        options.applicationId = config->crashPushApplicationId;
        options.projectId = config->crashPushProjectId;
        options.storageBucket = config->crashPushStorageBucket;
    }
    CrashAndPushServices::StartCrashAndPushServices(options);
}

void GameManager::GameLaunchAPIs() {
    if (IsTokenAvailable()) Session::Current().OnTokenReceived.Raise();
}

// A missing token and a stored one with isLoggedIn false both count as not available. The store is
// read anew at each call.
bool GameManager::IsTokenAvailable() const {
    const std::optional<TokenModel> token = ReadStoredToken();
    return token && token->isLoggedIn;
}

// Raises the event without looking at the stored token, unlike GameLaunchAPIs.
void GameManager::TokenReceived() { Session::Current().OnTokenReceived.Raise(); }

void GameManager::UpdateXP() {
    if (dataHandler) dataHandler->CheckForLevelUp();
}

void GameManager::StartGame() {
    // The push offer is optional, and the start goes on without it.
    PushNotifications* push = Offered<PushNotifications>();
    if (push) push->RegisterDeviceForPushNotifications();
    engine::Preferences::Instance().SetString("currentGameVersion", engine::DeviceInfo::AppVersion());
    TimeCalculation::GameStartLocalTimeStamp = TimeCalculation::LocalTimeStamp();
    if (push) push->DidLaunchedFromRemoteNotification();

    // There are three outcomes: a logged-in token requests the user details, a token that is not
    // logged in downloads the avatar images and goes to login, and no token goes straight to
    // login.
    if (std::optional<TokenModel> token = ReadStoredToken()) {
        if (token->isLoggedIn) {
            // No scene is switched on this path, because the answer to the request chooses it
            // later. The token is moved away here and must not be read afterwards.
            RequestUserDetailsAtStart(std::move(*token));
            isGameLaunchedSuccessfully = true;
            return;
        }
        DownloadAvatarImages();
    }
    SwitchScene(SceneType::LoginScene);
    isGameLaunchedSuccessfully = true;
}

}  // namespace game
