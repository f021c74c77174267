#pragma once

#include "common/QuietDataHub.h"
#include "common/DevServerSignIn.h"
#include "common/SampleDevServer.h"
#include "common/TestSecrets.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/contest/ContestTemplates.h"
#include "src/contest/records/ContestRecords.h"
#include "src/contest/hub/MultiContestManager.h"
#include "src/core/DataHandler.h"
#include "src/core/DataHandlerHub.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"

#include "engine/device/Preferences.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"
#include "common/WaitInRealTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace game::testing {

// The contest screens in a scene frame of their own, with the navigation and the alerts, the
// REST client on libcurl against the devserver on loopback, and a signed-in user.
class ContestScreenTest : public ::testing::Test {
protected:
    ContestScreenTest() {
        server = testing_support::StartSampleDevServer(started);
        const std::string base = testing_support::LoopbackBase(*server);
        AppConfig config;
        config.remoteContestsDataURL = base + "/contest-service";
        config.remoteContestseligibleTeamCardsURL = base + "/contest-service/eligible-team-cards";
        config.remoteConfigURLFortimeStamp = base + "/time-stamp";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
        api.Init();
        api.authToken = testing_support::SignInGuest(*server, "contest-screens");  // the server's dev-user-1
        hub.api = &api;
        data.userDataModel.emplace();
        data.userDataModel->user_id = "u-1";
        data.userDataModel->score.coins = 60;
        GameServices::Current().Attach(&api, &data, nullptr);
        // Each test starts on fresh preferences, the welcome panel already seen.
        engine::Preferences::Instance().DeleteAll();
        engine::Preferences::Instance().SetString("ContestTutorial", "true");
        RegisterAlertTemplates();
        RegisterContestTemplates();
        engine::TemplateBuilder b;
        frame = &BuildSceneFrame(b);
        ui.Init();
        ui.SetNavigationalTopCanvas(frame->topCanvas.get());
        ui.CreateScreen(MultiContestManager::TEMPLATE_PATH, ScreenId::Contest, frame->mainCanvas.get(), nullptr);
    }
    ~ContestScreenTest() override {
        // The requests still out end first: the server would wait for them for seconds.
        RunFor(0.3);
        server->Stop();
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
    }

    // Loopback replies take real time, however fast the frames run.
    // Steps frames for seconds of real time, waiting for nothing: what is in flight lands.
    void RunFor(double seconds) {
        testing_support::RunForRealTime(
            [this] {
                harness.StepFrames(1);
                MainThreadQueue::Drain();
            },
            std::chrono::duration<double>(seconds), std::chrono::microseconds(200));
    }
    [[nodiscard]] bool Until(const std::function<bool()>& done, double seconds = 10) {
        return testing_support::WaitInRealTime(
            [this] {
                harness.StepFrames(1);
                MainThreadQueue::Drain();
            },
            done, std::chrono::duration<double>(seconds));
    }
    AlertView* Alert() const {
        AlertViewController* alerts = ui.alertViewController();
        return alerts ? alerts->CurrentAlertView() : nullptr;
    }
    std::string AlertText() const { return Alert() ? Alert()->ShownText() : ""; }
    // Answers the alert on screen; right is the second button.
    void Answer(bool right) {
        ASSERT_TRUE(Alert());
        right ? Alert()->RightButtonAction() : Alert()->LeftButtonAction();
        harness.StepFrames(2);
    }
    // A free contest of the devserver, as if it closed an hour from now.
    static ContestData FreeContestOpenAnHour() {
        ContestData contest;
        contest.contest_id = "free-week";
        contest.name = "Free weekly showdown";
        contest.entry_mode = "FREE";
        contest.status = "SCHEDULED";
        contest.total_multiplier = 100;
        contest.freez_time = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count() + 3600'000;
        return contest;
    }
    // Waits for the hub's first list: a sub-screen opens over it only then.
    bool HubListed() {
        return Until([&] { return Find<MultiContestManager>() && !Find<MultiContestManager>()->contests().empty(); });
    }
    template <typename T>
    static T* Find() {
        return engine::GameObject::FindObjectOfType<T>();
    }

    engine::Harness harness;
    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    QuietDataHub hub;
    DataHandler data{hub};
    UIManager& ui = engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    SceneHandler* frame = nullptr;
};

}  // namespace game::testing
