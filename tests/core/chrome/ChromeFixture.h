#pragma once

#include "core/navigation/NavigationFixture.h"

#include "src/core/DataHandler.h"
#include "src/core/chrome/BottomMenuView.h"
#include "src/core/chrome/ChromeQueries.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubTemplates.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/ShowingAlert.h"
#include "src/core/navigation/TopPanel.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>

namespace game::testing {

// A signed-in user who has finished the onboarding.
inline UserDetailsResponseModel ChromeUser() {
    UserDetailsResponseModel user;
    user.user_id = "u1";
    user.on_boarding_v2 = 1;
    user.source = "Email";
    user.score.level = 3;
    user.score.xp_points = 250;
    user.score.coins = 1000;
    return user;
}

// The app's scenes with a hub that holds the user state (no REST client: the level table is
// given), and the chrome's neighbour hooks emptied between tests.
class ChromeTest : public NavigationTest {
protected:
    ChromeTest() {
        RegisterHubTemplates();
        auto& go = engine::GameObject::Create("GameManager");
        hub = &go.AddComponent<GameManager>();
        hub->SetDataHandler(std::make_unique<DataHandler>(*hub));
        hub->Data()->userDataModel = ChromeUser();
    }

    DataHandler& data() { return *hub->Data(); }
    UserDetailsResponseModel& user() { return *hub->Data()->userDataModel; }
    // The current scene's top bar and bottom menu; null when the scene has none.
    TopPanel* Bar() {
        game::SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
        return handler ? handler->topPanel.get() : nullptr;
    }
    BottomMenuView* Menu() {
        TopPanel* bar = Bar();
        return bar ? bar->bottomMenu.get() : nullptr;
    }
    // Main-screen templates that report ready at once, for the screens a test visits.
    static void UseReadyScreens(std::initializer_list<const char*> templateNames) {
        for (const char* name : templateNames) UseRecorderScreen(name, false);
    }
    SceneType Scene() { return scenes().CurrentScene; }
    std::string AlertTitle() {
        const auto shown = ShowingAlert();
        return shown ? shown->title : "";
    }

    GameManager* hub = nullptr;
};

}  // namespace game::testing
