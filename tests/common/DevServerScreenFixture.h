#pragma once

#include "common/QuietDataHub.h"

#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/core/navigation/ScreenId.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/net/APIHandler.h"

#include "devserver/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace testing_support {

// A screen in a scene frame of its own, with the navigation and the alerts, the REST client on
// libcurl against the devserver on loopback and a guest signed in (the server's dev-user-1).
class DevServerScreenTest : public ::testing::Test {
protected:
    ~DevServerScreenTest() override;

    // Starts the server and points the settings at it (configure adds the screen's own, base
    // being the server's address), signs guestId in, gives the user coins, starts the
    // preferences afresh and registers the alerts.
    void Start(const std::function<void(game::AppConfig&, const std::string& base)>& configure, const std::string& guestId,
               int coins);
    // Builds the frame and opens the screen of that template in it.
    void OpenScreen(const std::string& path, game::ScreenId id);

    // Steps frames, running what replies post to the main thread, until done holds, for at most
    // seconds of real time (loopback replies take real time); true when it held.
    [[nodiscard]] bool Until(const std::function<bool()>& done, double seconds = 10);
    // The same for the whole of seconds, waiting for nothing: what is in flight lands.
    void RunFor(double seconds);

    engine::Harness harness;
    bool started = false;
    std::unique_ptr<devserver::DevServer> server;
    game::APIHandler& api = engine::GameObject::Create("APIHandler").AddComponent<game::APIHandler>();
    game::testing::QuietDataHub hub;
    game::DataHandler data{hub};
    game::UIManager& ui = engine::GameObject::Create("UIManager").AddComponent<game::UIManager>();
    game::SceneHandler* frame = nullptr;
};

}  // namespace testing_support
