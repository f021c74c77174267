#pragma once

#include "src/base/AppConfig.h"
#include "src/base/MainThreadQueue.h"
#include "src/net/APIHandler.h"

#include "common/DevServerSignIn.h"
#include "common/SampleDevServer.h"
#include "common/TestSecrets.h"
#include "common/WaitInRealTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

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

    // Steps the world until predicate holds, for at most seconds of real time (loopback replies
    // take real time, however fast the frames run); true when it held.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& predicate, double seconds = 10) {
        return WaitInRealTime([this] { world.Step(1.0f / 60.0f); }, predicate, std::chrono::duration<double>(seconds));
    }
    // The same, running what replies post to the main thread as the app's frame does.
    [[nodiscard]] bool Until(const std::function<bool()>& done, double seconds = 10) {
        return WaitInRealTime(
            [this] { world.Step(1.0f / 60.0f); },
            [&] {
                game::MainThreadQueue::Drain();
                return done();
            },
            std::chrono::duration<double>(seconds));
    }

    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    std::string base;
    engine::World world;
    game::APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<game::APIHandler>();
};

}  // namespace testing_support
