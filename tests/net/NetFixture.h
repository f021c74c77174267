#pragma once

#include "src/base/AppConfig.h"
#include "src/core/navigation/AlertView.h"
#include "src/net/APIHandler.h"

#include "devserver/DevServer.h"
#include "engine/device/ScratchFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

inline constexpr char TEST_SALT[] = "test-signing-salt";
inline constexpr char TEST_APP_ID[] = "test-app-id";
inline constexpr char TEST_PASS_PHRASE[] = "k3y0fth3l0ckerr00mf1l3s2024abcd";  // 31 letters and digits

// A world on the virtual clock with the REST client, the alert queue and the settings, the
// persistent folder in a scratch folder. The client talks to the devserver on loopback
// (StartDevServer) or to a fake (UseFakeClient).
class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The devserver with the project's data folder and endpoints, and a client on libcurl;
    // `first` may register handlers that answer ahead of the devserver's own.
    void StartDevServer(const std::function<void(devserver::DevServer&)>& first = {});
    // A client on a scripted fake; the settings' URLs start with FAKE_BASE.
    engine::FakeHttpClient& UseFakeClient();
    static constexpr char FAKE_BASE[] = "http://fake.test";

    APIHandler& api() { return *client; }
    const AppConfig& settings() const { return *AppConfig::Instance(); }
    // Steps frames until the predicate holds or seconds of real time have passed.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& predicate, double seconds = 10);
    void StepFrames(int frames = 1) { harness->StepFrames(frames); }

    // The dialog on screen, null when none.
    AlertView* CurrentAlert() const;
    int AlertCount() const;
    // Taps the dialog's right (OK) button and lets the frame end.
    void TapAlert();

    // What the devserver received, oldest first.
    std::vector<devserver::DevRequest> Requests() const { return server->Requests(); }
    // The headers of a recorded request in order, without those the HTTP client adds.
    static std::vector<std::string> HeaderNames(const devserver::DevRequest& request);
    static std::string HeaderValue(const devserver::DevRequest& request, const std::string& name);

    engine::testing::ScratchFolder folder;
    std::unique_ptr<engine::Harness> harness;
    std::unique_ptr<devserver::DevServer> server;
    engine::FakeHttpClient* fake = nullptr;
    engine::Ref<APIHandler> client;

private:
    void MakeClient(std::unique_ptr<engine::HttpClient> http, const std::string& base);
};

// A completion's arguments as they arrived, and how often it ran.
template <typename... Args>
struct Calls {
    std::vector<std::tuple<Args...>> seen;
    std::function<void(Args...)> Callback() {
        return [this](Args... args) { seen.emplace_back(std::move(args)...); };
    }
    bool Once() const { return seen.size() == 1; }
};

}  // namespace game::testing
