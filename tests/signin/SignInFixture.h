#pragma once

#include "common/TestFilePaths.h"
#include "common/TestSecrets.h"

#include "core/navigation/PlainScenes.h"
#include "src/base/AppConfig.h"
#include "src/base/FileEncryptor.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubTemplates.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/permissions/AndroidPermission.h"
#include "src/core/permissions/PermissionBridge.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/launch/Videolaunch.h"

#include "engine/core/Application.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Permissions.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AttributionService.h"
#include "engine/services/EngagementService.h"
#include "engine/services/SocialSignIn.h"
#include "engine/services/SocialSignInStandIn.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
void RegisterGameContent();
}

namespace game::testing {

// The base addresses that the app extends with its own paths. The full URLs below start with them,
// so a change here must be made there as well.
inline AppConfig SignInConfig() {
    AppConfig config;
    config.remoteConfigURLForLogin = "http://test/auth";
    config.remoteConfigURLForUser = "http://test/user";
    config.remoteConfigURLForTeamsList = "http://test/teamsapi";
    config.remoteConfigURLForBanners = "http://test/banners";
    config.remoteConfigURLForAvatarPics = "http://test/avatars";
    testing_support::SetTestFilePaths(config);
    testing_support::SetTestSecrets(config);
    return config;
}

constexpr char USER_URL[] = "http://test/user/v4/user";
constexpr char LOGIN_URL[] = "http://test/auth/login";
constexpr char USER_FORM_URL[] = "http://test/user/v5/user";

// The app on the virtual clock with its REST client on the fake HTTP client, the sign-in
// service on its stand-in and the login scene's landing view registered.
class SignInTest : public ::testing::Test {
public:
    // The data is inserted as it stands, so it must already be valid JSON. Envelope("null", 500)
    // yields a status of 500 with a null data field, and a plain string would need its own quotes.
    static std::string Envelope(const std::string& data, int status = 200) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"m","timestamp":"1700000000","data":)" + data +
               "}";
    }
    // A request without a body reads as empty text, so callers need not check for one.
    static std::string Text(const engine::HttpRequest& request) {
        return request.body ? std::string(request.body->begin(), request.body->end()) : std::string();
    }
    // The "attributes" part of a multipart form.
    static std::string FormAttributes(const engine::HttpRequest& request) {
        // The value starts after the blank line that ends the part's headers and runs to the line
        // break before the next boundary. If no boundary follows, the count becomes huge and
        // substr returns the rest of the body; without the part the result is empty.
        const std::string body = Text(request);
        const std::string marker = "name=\"attributes\"\r\n\r\n";
        const auto start = body.find(marker);
        if (start == std::string::npos) return {};
        const auto from = start + marker.size();
        return body.substr(from, body.find("\r\n--", from) - from);
    }

protected:
    // With videolaunchScene the first scene is the intro's own, which makes the hub; without
    // storageGranted the user refuses the storage permission once.
    explicit SignInTest(bool videolaunchScene = false, bool storageGranted = true) {
        // Set before the boot so that the app meets this state from its first frame. With the
        // permission granted no answer is scripted; otherwise a single refusal is queued.
        engine::Permissions::Instance().SetGranted(Storage(), storageGranted);
        engine::Permissions::Instance().ScriptAnswers(
            Storage(), storageGranted ? std::vector<engine::PermissionAnswer>{}
                                      : std::vector<engine::PermissionAnswer>{engine::PermissionAnswer::Denied});
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        // Preferences, configuration and services are process-wide, so whatever an earlier test
        // left in them would carry over into this one.
        engine::Preferences::Instance().DeleteAll();
        AppConfig::SetInstance(SignInConfig());
        PermissionBridge::Reset();
        engine::Application::SetLaunchPayload("");
        engine::EngagementService::SetCurrent(nullptr);
        engine::AttributionService::SetCurrent(nullptr);
        auto social = std::make_unique<engine::SocialSignInStandIn>();
        // The service takes ownership on the next line, so the plain pointer is saved first. The
        // local variable hides the member of the same name, hence the explicit this.
        this->social = social.get();
        engine::SocialSignIn::SetCurrent(std::move(social));
        RegisterGameContent();
        testing::UsePlainIntroScene(false);
        RegisterHubTemplates();
        RegisterLaunchScreenTemplates();
        // Bare panels stand in for these two prefabs: the routing tests look them up by name and
        // need none of their content. They are replaced after the registrations above, so that the
        // plain versions are the ones in use.
        for (const char* name : {"LoginPanel", "SignUpMainPanel"}) {
            engine::Resources::ReplaceTemplate(std::string("Prefabs/Login/") + name,
                                                [name](engine::TemplateBuilder& b) -> engine::GameObject& {
                                                    return b.Panel(name, engine::Stretch());
                                                });
        }
        engine::SceneManager::RegisterScene(static_cast<int>(SceneType::LoginScene), "LoginScene",
                                            BuildLaunchScreenScene);
        pendingClient = std::make_unique<engine::FakeHttpClient>();
        http = pendingClient.get();
        // Good for one call: it moves the client out, and a second call would return null. The
        // http pointer goes on observing the client after the hub's side has taken it.
        auto factory = [this]() -> std::unique_ptr<engine::HttpClient> { return std::move(pendingClient); };
        if (videolaunchScene) {
            // Registered before the boot, which loads scene 0. The hub is created and given its
            // client factory before the intro is built, so that the intro finds both in place.
            engine::SceneManager::RegisterScene(0, "Video", [factory](engine::Scene& scene) {
                CreateHub().SetHttpClientFactory(factory);
                BuildVideolaunchScene(scene);
            });
        }
        engine::SceneManager::SetLoadFrames(2);
        harness.Boot(0);
        // Without the intro scene nothing has made the hub during the boot, so it is created here.
        // Either way it exists by the time its instance is fetched on the next line.
        if (!videolaunchScene) CreateHub().SetHttpClientFactory(factory);
        hub = GameManager::GetInstance();
    }
    ~SignInTest() override {
        social->JoinWorker();  // first: a worker's completion may still post to the queue
        // Cleared after the worker has been joined, so that no completion is left to run in a
        // later test against objects that are gone.
        MainThreadQueue::Clear();
        engine::SocialSignIn::SetCurrent(nullptr);
        engine::EngagementService::SetCurrent(nullptr);
        engine::AttributionService::SetCurrent(nullptr);
        engine::Permissions::Instance().ScriptAnswers(Storage(), {});
        engine::Permissions::Instance().Poll();
        engine::Permissions::Instance().SetGranted(Storage(), true);
        PermissionBridge::Reset();
        engine::Preferences::Instance().DeleteAll();
        // From here on Config() has nothing to refer to, so code that needs a path from the
        // configuration must run earlier.
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    static const std::string& Storage() { return AndroidPermission::WRITE_EXTERNAL_STORAGE.permissionValue; }
    static const AppConfig& Config() { return *AppConfig::Instance(); }
    SceneController& scenes() { return *NavigationServices::Current().sceneController(); }
    // Writes the token through the app's own encryptor to the configured path. It has to be called
    // before the login scene opens for the routing to take account of it.
    static void StoreToken(const TokenModel& token) { FileEncryptor::Write(Config().TokenPath(), ToJsonText(token)); }
    void Reply(engine::HttpMethod method, const std::string& url, const std::string& text) {
        http->Script(method, url, engine::FakeReply::Text(text));
    }
    // Returns copies in the order the requests were recorded. The address must match exactly, so a
    // URL with a query string added would not be found.
    std::vector<engine::HttpRequest> RequestsTo(const std::string& url) const {
        std::vector<engine::HttpRequest> found;
        for (const auto& request : http->Requests())
            if (request.url == url) found.push_back(request);
        return found;
    }
    // The hub's start-up, then the login scene until it has reported itself ready.
    [[nodiscard]] bool OpenLoginScene() {
        // Initialising comes before the switch of scene. The wait ends when the scene controller's
        // Data is empty again, and the result is false if that does not happen within the limit,
        // so callers must check it.
        hub->Initialize();
        scenes().SwitchScene(SceneType::LoginScene);
        return harness.StepUntil([this] { return !scenes().Data; }, 10);
    }

    // Declared before the harness and so destroyed after it: the folder is still on disk while the
    // harness comes down.
    engine::testing::ScratchFolder folder;
    engine::Harness harness;
    // Not owned here, like the http and social pointers below.
    GameManager* hub = nullptr;
    std::unique_ptr<engine::FakeHttpClient> pendingClient;  // until the hub's REST client takes it
    engine::FakeHttpClient* http = nullptr;
    engine::SocialSignInStandIn* social = nullptr;
};

}  // namespace game::testing
