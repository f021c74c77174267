#pragma once

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"

#include "common/DevServerSignIn.h"
#include "common/SampleDevServer.h"
#include "common/TestSecrets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

// The REST client on libcurl, in a world of its own, against the devserver's sample replies on
// loopback. A fixture gives the settings its requests need to Use, with base as their address.
class DevServerApiTest : public ::testing::Test {
protected:
    DevServerApiTest() {
        server = StartSampleDevServer(started);
        base = LoopbackBase(*server);
    }
    ~DevServerApiTest() override {
        server->Stop();
        game::MainThreadQueue::Clear();
        game::AppConfig::SetInstance(std::nullopt);
    }

    // The settings, with the test secrets, then the client made on them.
    void Use(game::AppConfig config) {
        SetTestSecrets(config);
        game::AppConfig::SetInstance(config);
        api.Init();
    }

    // The client's requests go as a new guest's, signed in on the server.
    void SignIn(const std::string& guestId) { api.authToken = SignInGuest(*server, guestId); }

    // Loopback replies take real time, however fast the frames run.
    bool WaitFor(const std::function<bool()>& predicate, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    std::string base;
    engine::World world;
    game::APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<game::APIHandler>();
};

}  // namespace testing_support
