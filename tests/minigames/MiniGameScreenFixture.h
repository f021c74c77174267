#pragma once

#include "common/QuietDataHub.h"
#include "common/DevServerSignIn.h"
#include "common/SampleDevServer.h"
#include "common/TestSecrets.h"
#include "minigames/RecordedSounds.h"

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertTemplate.h"
#include "src/core/navigation/SceneFrame.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"

#include "engine/device/Preferences.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace game::testing {

// A mini-game screen in a scene frame against the devserver on loopback, with 1000 coins.
class MiniGameScreenTest : public ::testing::Test {
protected:
    // Points the settings at the devserver (configure adds the screen's own), registers the
    // templates and opens the screen.
    void Open(const std::function<void(AppConfig&, const std::string& base)>& configure,
              const std::function<void()>& registerTemplates, const char* path, ScreenId id) {
        server = testing_support::StartSampleDevServer(started);
        const std::string base = testing_support::LoopbackBase(*server);
        AppConfig config;
        configure(config, base);
        config.remoteConfigURLFortimeStamp = base + "/time-stamp";
        testing_support::SetTestSecrets(config);
        AppConfig::SetInstance(config);
        api.Init();
        api.authToken = testing_support::SignInGuest(*server, "mini-games");  // the server's dev-user-1
        hub.api = &api;
        data.userDataModel.emplace();
        data.userDataModel->score.coins = 1000;
        GameServices::Current().Attach(&api, &data, &sounds.catalogue);
        engine::Preferences::Instance().DeleteAll();
        RegisterAlertTemplates();
        registerTemplates();
        engine::TemplateBuilder b;
        frame = &BuildSceneFrame(b);
        ui.Init();
        ui.SetNavigationalTopCanvas(frame->topCanvas.get());
        ui.CreateScreen(path, id, frame->mainCanvas.get(), nullptr);
    }
    ~MiniGameScreenTest() override {
        Until([] { return false; }, 0.3);
        GameServices::Current().Attach(&api, &data, nullptr);  // the sounds go first
        if (server) server->Stop();
        MainThreadQueue::Clear();
        AppConfig::SetInstance(std::nullopt);
    }
    bool Until(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            harness.StepFrames(1);
            MainThreadQueue::Drain();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    engine::Harness harness;
    RecordedSounds sounds;  // after the harness: gone before its world
    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<APIHandler>();
    QuietDataHub hub;
    DataHandler data{hub};
    UIManager& ui = engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    SceneHandler* frame = nullptr;
};

}  // namespace game::testing
