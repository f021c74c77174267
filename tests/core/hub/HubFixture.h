/*
 * Boots the app on a harness with fakes in place of its outside services and gives hub tests their
 * helpers. Construction sets folders, config and services first, then registers content, boots the
 * intro scene and creates the hub, which gets a factory for the fake HTTP client. A test usually
 * stores a token, calls Initialize, scripts replies, steps frames and then inspects requests,
 * scenes or engagement calls. Much of this state is global, so the destructor puts it back for the
 * next test.
 */
#pragma once

#include "common/TestFilePaths.h"
#include "common/TestSecrets.h"

#include "core/navigation/PlainScenes.h"
#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubTemplates.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"
#include "src/base/JsonRecord.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/NetworkCheck.h"
#include "src/core/services/ChatService.h"

#include "engine/core/Application.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/CrashPushService.h"
#include "engine/services/EngagementService.h"
#include "engine/services/StandInAttribution.h"
#include "engine/services/StandInChat.h"
#include "engine/services/StandInEngagement.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

void RegisterGameContent();
}

namespace game::testing {

// Each service gets its own base address, so a recorded request shows which setting it was built
// from. The request constants below repeat these bases and must change with them.
inline AppConfig HubConfig() {
    AppConfig config;
    config.remoteConfigURLForUser = "http://test/user";
    config.remoteConfigURLForPurchaseWithCoin = "http://test/coins";
    config.remoteConfigURLForStaging = "http://test/catalogue";
    config.remoteConfigURLForTeamsList = "http://test/teamsapi";
    config.remoteConfigURLForBanners = "http://test/banners";
    config.remoteConfigURLForAvatarPics = "http://test/avatars";
    config.remoteConfigURLForStoreBrandv4 = "http://test/brand";
    config.storeUrl = "http://test/store";
    config.GetChatHistoryPrivate = "http://test/chat/";
    testing_support::SetTestFilePaths(config);
    testing_support::SetTestSecrets(config);
    config.analyticsApiKey = "analytics-key";
    config.crashPushApiKey = "crash-key";
    return config;
}

// Full request addresses, query included, as they are scripted and counted. This one is the user
// base from HubConfig followed by /v4/user?reg_coins=1.
constexpr char USER_DETAILS_URL[] = "http://test/user/v4/user?reg_coins=1";
constexpr char TEAMS_URL[] = "http://test/teamsapi/teams";
constexpr char BANNERS_URL[] = "http://test/banners?type=login";
constexpr char AVATARS_URL[] = "http://test/avatars";

// The app's scenes on the virtual clock, booted into the intro scene, with the hub created
// as the intro scene does and its REST client on the fake HTTP client.
class HubTest : public ::testing::Test {
public:
    // The defaults describe a plain signed-in user; guest and sign-up variants differ only in the
    // three arguments.
    static TokenModel LoggedIn(std::string guestId = "", bool isSignedUp = false, bool isGuestGameSession = false) {
        TokenModel token;
        token.token = "user-token";
        token.isLoggedIn = true;
        token.guestId = std::move(guestId);
        token.isSignedUp = isSignedUp;
        token.isGuestGameSession = isGuestGameSession;
        return token;
    }
    // The data text is inserted as it stands, so it must already be valid JSON and a string needs
    // its own quotes. Passing [] with the default status ends the reply in "data":[]} after a
    // status of 200.
    static std::string Envelope(const std::string& data, int status = 200) {
        return R"({"status":)" + std::to_string(status) + R"(,"message":"m","timestamp":"1700000000","data":)" + data +
               "}";
    }

protected:
    HubTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::DeviceFolders::SetTemporaryCache(folder.File("cache"));
        AppConfig::SetInstance(HubConfig());
        engine::Application::SetLaunchPayload("");
        auto engagement = std::make_unique<engine::StandInEngagement>();
        // The local hides the member of the same name, hence this->. The pointer is read before
        // the move, as the local is null afterwards.
        this->engagement = engagement.get();
        engine::EngagementService::SetCurrent(std::move(engagement));
        auto attribution = std::make_unique<engine::StandInAttribution>();
        this->attribution = attribution.get();
        engine::AttributionService::SetCurrent(std::move(attribution));
        // No analytics or crash service is installed here, so one left by an earlier test cannot
        // receive this test's calls.
        engine::AnalyticsService::SetCurrent(nullptr);
        engine::CrashPushService::SetCurrent(nullptr);
        engine::ChatService::SetFactory(engine::StandInChat::FactoryOn(chatNetwork));
        RegisterGameContent();
        testing::UsePlainIntroScene();
        RegisterHubTemplates();
        engine::SceneManager::SetLoadFrames(2);
        // Content, the plain intro scene and the hub templates have to be registered before this
        // call, since booting loads the first scene.
        harness.Boot(0);
        hub = &CreateHub();
        pendingClient = std::make_unique<engine::FakeHttpClient>();
        // Moving the unique_ptr leaves the client at the same address, so this pointer still
        // reaches it after the hub has taken it.
        http = pendingClient.get();
        // The factory can hand out the client only once: a second call would return null, because
        // pendingClient is empty after the first.
        hub->SetHttpClientFactory([this]() -> std::unique_ptr<engine::HttpClient> { return std::move(pendingClient); });
    }
    // This body runs before the members are destroyed. The queue is emptied first, so callbacks
    // still waiting in it are dropped and do not run against a fixture that is going away.
    ~HubTest() override {
        MainThreadQueue::Clear();
        engine::EngagementService::SetCurrent(nullptr);
        engine::AttributionService::SetCurrent(nullptr);
        engine::ChatService::SetFactory(nullptr);
        engine::Application::SetLaunchPayload("");
        // A test that went offline would otherwise leave the following ones offline too.
        NetworkCheck::DeviceReachability().SetReachable(true);
        AppConfig::SetInstance(std::nullopt);
        engine::DeviceFolders::SetPersistent("");
        engine::DeviceFolders::SetTemporaryCache("");
    }

    // Valid from the constructor to the destructor, which clears the instance; outside that span
    // there is nothing to dereference.
    static const AppConfig& Config() { return *AppConfig::Instance(); }
    // Assumes a controller exists. RequestedScene and CurrentScene below check for one and answer
    // None instead, so they can also be used without it.
    SceneController& scenes() { return *NavigationServices::Current().sceneController(); }
    // The scene the last switch asked for (the launch scene before any).
    SceneType RequestedScene() {
        SceneController* controller = NavigationServices::Current().sceneController();
        return controller && controller->Data ? controller->Data->sceneId : SceneType::None;
    }
    // The scene switched to last, whether or not its transition has ended.
    SceneType CurrentScene() {
        SceneController* controller = NavigationServices::Current().sceneController();
        return controller ? controller->CurrentScene : SceneType::None;
    }
    AlertViewController& alerts() { return *UIManager::Instance()->alertViewController(); }

    // Goes through the encryptor and to the configured token path, so the app's own reader finds
    // the file as if an earlier session had left it. Call it before the step that loads the token.
    static void StoreToken(const TokenModel& token) {
        FileEncryptor::Write(AppConfig::Instance()->TokenPath(), ToJsonText(token));
    }
    // Method and address together select the reply, so the address must match the request exactly,
    // query included.
    void Reply(engine::HttpMethod method, const std::string& url, const std::string& text) {
        http->Script(method, url, engine::FakeReply::Text(text));
    }
    // Returns copies, so the list stays usable while later frames add more requests.
    std::vector<std::string> RequestedUrls() const {
        std::vector<std::string> urls;
        if (http)
            for (const auto& request : http->Requests()) urls.push_back(request.url);
        return urls;
    }
    // Compares whole addresses: a request for the same path with another query is not counted.
    int CountRequests(const std::string& url) const {
        int count = 0;
        for (const auto& u : RequestedUrls()) count += u == url ? 1 : 0;
        return count;
    }
    // Looks only at calls of the activity kind, so a different kind of engagement call with the
    // same name does not raise the count.
    int ActivityCount(const std::string& tag) const {
        int count = 0;
        for (const auto& call : engagement->CallsOf(engine::StandInEngagement::CallKind::Activity))
            count += call.name == tag ? 1 : 0;
        return count;
    }
    // Initialize with nothing answered yet; replies are scripted afterwards.
    void Initialize() { hub->Initialize(); }
    // Advances the virtual clock by whole frames, giving queued work and scene loads time to
    // finish. A scene load is set to take 2 frames, so the default of 5 covers one with some to
    // spare.
    void Frames(int count = 5) { harness.StepFrames(count); }
    // The error_code overload makes a failed lookup count as absent instead of throwing out of the
    // test.
    static bool Exists(const std::filesystem::path& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    }

    // Declared before the harness so that it is destroyed after it: files stay in place while the
    // harness shuts down.
    engine::testing::ScratchFolder folder;
    engine::Harness harness;
    GameManager* hub = nullptr;
    std::unique_ptr<engine::FakeHttpClient> pendingClient;  // until the hub's REST client takes it
    // Borrowed, not owned: the client belongs to pendingClient and then to whoever calls the
    // factory.
    engine::FakeHttpClient* http = nullptr;
    engine::StandInEngagement* engagement = nullptr;
    engine::StandInAttribution* attribution = nullptr;
    // The chat service the hub's chat clients reach.
    std::shared_ptr<engine::StandInChatNetwork> chatNetwork = std::make_shared<engine::StandInChatNetwork>();
};

}  // namespace game::testing
