/*
 * Runs one screen against a real loopback server. Start must come first, as it sets up the server,
 * settings, client and user data, and OpenScreen then builds the frame the screen lives in. Until
 * and RunFor step the harness and drain the main thread queue together, since replies reach the
 * screen through both.
 */
#include "common/DevServerScreenFixture.h"

#include "common/DevServerSignIn.h"
#include "common/SampleDevServer.h"
#include "common/TestSecrets.h"
#include "common/WaitInRealTime.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/SceneFrame.h"

#include "engine/device/Preferences.h"
#include "engine/resources/TemplateBuilder.h"

#include <chrono>

namespace testing_support {

DevServerScreenTest::~DevServerScreenTest() {
    // The requests still out end first: the server would wait for them for seconds.
    RunFor(0.3);
    // server is null when a test never called Start.
    if (server) server->Stop();
    game::MainThreadQueue::Clear();
    game::AppConfig::SetInstance(std::nullopt);
}

void DevServerScreenTest::Start(const std::function<void(game::AppConfig&, const std::string& base)>& configure,
                                const std::string& guestId, int coins) {
    server = StartSampleDevServer(started);
    const std::string base = LoopbackBase(*server);
    game::AppConfig config;
    configure(config, base);
    // Set after configure, so this address wins over one configure may have given.
    config.remoteConfigURLFortimeStamp = base + "/time-stamp";
    SetTestSecrets(config);
    game::AppConfig::SetInstance(config);
    // The settings must be in place before Init, and the sign-in token is set after it.
    api.Init();
    api.authToken = SignInGuest(*server, guestId);
    hub.api = &api;
    // The model is optional, so it must exist before the coins are written.
    data.userDataModel.emplace();
    data.userDataModel->score.coins = coins;
    game::GameServices::Current().Attach(&api, &data, nullptr);
    engine::Preferences::Instance().DeleteAll();
    game::RegisterAlertTemplates();
}

void DevServerScreenTest::OpenScreen(const std::string& path, game::ScreenId id) {
    engine::TemplateBuilder b;
    frame = &game::BuildSceneFrame(b);
    // The navigation is ready and knows its top canvas before the screen is created on the main
    // canvas.
    ui.Init();
    ui.SetNavigationalTopCanvas(frame->topCanvas.get());
    ui.CreateScreen(path, id, frame->mainCanvas.get(), nullptr);
}

bool DevServerScreenTest::Until(const std::function<bool()>& done, double seconds) {
    return WaitInRealTime(
        [this] {
            harness.StepFrames(1);
            game::MainThreadQueue::Drain();
        },
        done, std::chrono::duration<double>(seconds));
}

void DevServerScreenTest::RunFor(double seconds) {
    RunForRealTime(
        [this] {
            harness.StepFrames(1);
            game::MainThreadQueue::Drain();
        },
        std::chrono::duration<double>(seconds), std::chrono::microseconds(200));
}

}  // namespace testing_support
