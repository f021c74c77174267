/*
 * Builds the world the network tests run in and takes it down again. SetUp prepares the
 * process-wide state and the UI that shows alerts, but no client; a test then picks StartDevServer
 * or UseFakeClient, and both end in MakeClient, which points the settings at the chosen base URL
 * and creates the APIHandler. Until one of them has run, api() has no client to return. The
 * remaining methods step frames, work the alert on screen and read recorded requests.
 */
#include "TestPaths.h"
#include "NetFixture.h"

#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/NetworkCheck.h"

#include "devserver/Endpoints.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "common/WaitInRealTime.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <strings.h>

namespace game::testing {

namespace {

AppConfig SettingsFor(const std::string& base) {
    AppConfig config;
    config.remoteConfigURLForLogin = base + "/auth";
    config.remoteConfigURLForUser = base + "/user-service";
    config.remoteConfigURLForTeamsList = base + "/teams-service";
    config.remoteConfigURLForAvatarPics = base + "/avatars";
    config.remoteTicketURL = base + "/support/tickets";
    config.remoteConfigURLFortimeStamp = base + "/time-stamp";
    config.TOKEN_DATA_PATH = "/login_token.dat";
    config.LINK_TOKEN_PATH = "/link_token.dat";
    config.appId = TEST_APP_ID;
    config.signingSalt = TEST_SALT;
    config.filePassPhrase = TEST_PASS_PHRASE;
    config.encryptedFileSuffix = ".dat";
    config.imageHosts = "127.0.0.1,test," + base;  // pictures come from the server on its own port
    return config;
}

// Goes two levels up from the test data folder: /repo/tests/data leads to /repo/devserver/data.
// The macro must not end in a slash, since parent_path would then strip only the slash and the
// result would lie one level too deep.
std::filesystem::path DevServerData() {
    return std::filesystem::path(HUDDLE_TEST_DATA).parent_path().parent_path() / "devserver" / "data";
}

}  // namespace

void NetTest::SetUp() {
    engine::DeviceFolders::SetPersistent(folder.path().string());
    engine::UrlOpener::Instance().SetLaunchEnabled(false);
    // The queue is shared by the whole process, so work left by an earlier test would otherwise
    // run in this one's frames.
    MainThreadQueue::Clear();
    NetworkCheck::DeviceReachability().SetReachable(true);
    harness = std::make_unique<engine::Harness>();
    RegisterAlertTemplates();
    auto& ui = engine::GameObject::Create("UIManager");
    ui.AddComponent<UIManager>().Init();
    engine::GameObject::Create("Canvas");
    AppConfig::SetInstance(SettingsFor(FAKE_BASE));
}

void NetTest::TearDown() {
    // The world goes first, while the server and settings it was using still exist; the queue is
    // cleared after both, which also drops what they queued while ending.
    harness.reset();
    if (server) server->Stop();
    MainThreadQueue::Clear();
    AppConfig::SetInstance(std::nullopt);
    engine::DeviceFolders::SetPersistent("");
}

void NetTest::StartDevServer(const std::function<void(devserver::DevServer&)>& first) {
    devserver::DevServerOptions options;
    options.dataDir = DevServerData();
    server = std::make_unique<devserver::DevServer>(options);
    // Runs before the endpoints are installed, as handlers registered earlier take precedence.
    if (first) first(*server);
    devserver::InstallEndpoints(*server);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
    // The port is read only after a successful start, and a failed start returns before any client
    // is made.
    MakeClient(nullptr, "http://127.0.0.1:" + std::to_string(server->Port()));
}

engine::FakeHttpClient& NetTest::UseFakeClient() {
    auto http = std::make_unique<engine::FakeHttpClient>();
    // The pointer is taken before ownership moves to the client, so it is valid only as long as
    // the client keeps the fake.
    fake = http.get();
    MakeClient(std::move(http), FAKE_BASE);
    return *fake;
}

void NetTest::MakeClient(std::unique_ptr<engine::HttpClient> http, const std::string& base) {
    AppConfig::SetInstance(SettingsFor(base));
    auto& object = engine::GameObject::Create("APIHandler");
    auto& component = object.AddComponent<APIHandler>();
    component.Init(std::move(http));
    client = &component;
}

bool NetTest::StepUntil(const std::function<bool()>& predicate, double seconds) {
    // Loopback replies take real time, however fast the virtual frames run.
    return testing_support::WaitInRealTime([this] { harness->StepFrames(1); }, predicate, std::chrono::duration<double>(seconds));
}

AlertView* NetTest::CurrentAlert() const {
    UIManager* ui = UIManager::Instance();
    return ui && ui->alertViewController() ? ui->alertViewController()->CurrentAlertView() : nullptr;
}

int NetTest::AlertCount() const {
    UIManager* ui = UIManager::Instance();
    return ui && ui->alertViewController() ? ui->alertViewController()->GetAlertQueueCount() : 0;
}

void NetTest::TapAlert() {
    if (AlertView* alert = CurrentAlert()) alert->RightButtonAction();
    StepFrames(2);
}

std::vector<std::string> NetTest::HeaderNames(const devserver::DevRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) {
        // Header names are compared without regard to case, so content-type is left out just like
        // Content-Type.
        if (::strcasecmp(name.c_str(), "Host") == 0 || ::strcasecmp(name.c_str(), "Content-Length") == 0 ||
            ::strcasecmp(name.c_str(), "Content-Type") == 0) {
            continue;
        }
        names.push_back(name);
    }
    return names;
}

std::string NetTest::HeaderValue(const devserver::DevRequest& request, const std::string& name) {
    // The marker keeps an absent header apart from one sent with an empty value.
    return request.Header(name).value_or("<missing>");
}

}  // namespace game::testing
