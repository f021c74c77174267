#pragma once

#include "src/core/routing/DeepLinkManager.h"
#include "src/core/routing/RoutingSetup.h"
#include "tests/core/hub/HubFixture.h"

#include "engine/device/UrlOpener.h"

#include <optional>
#include <string>
#include <vector>

namespace game::testing {

constexpr char MODULES_URL[] = "http://test/modules";

// The hub started with a signed-in user and the router and back key attached; the scene
// controller still on its first scene, so a switch shows as the requested scene.
class RoutingTest : public HubTest {
protected:
    RoutingTest() {
        AppConfig config = HubConfig();
        config.GetUnlockedModules = MODULES_URL;
        AppConfig::SetInstance(config);
        engine::UrlOpener::Instance().SetLaunchEnabled(false);
        StoreToken(LoggedIn());
        Initialize();
        AttachRouting(*hub);
        UserDetailsResponseModel user;
        user.user_id = "u1";
        user.nick_name = "Ace";
        user.source = "Email";
        user.on_boarding_v2 = 1;
        user.is_pack_battle = 1;  // past the pack-battle tutorial, which holds the back key
        hub->Data()->userDataModel = user;
        hub->DeepLinks().deeplinkAction = [this](bool opened) { reports.push_back(opened); };
    }

    UserDetailsResponseModel& user() { return *hub->Data()->userDataModel; }
    static Modules Module(int id, const std::string& name, int level, bool locked) {
        Modules module;
        module.mod_id = id;
        module.nm = name;
        module.level = level;
        module.isLocked = locked;
        return module;
    }
    // Every module the table checks, unlocked.
    void UnlockAllModules() {
        std::vector<Modules> modules;
        for (int id : {1, 3, 4, 6, 8, 9, 13}) modules.push_back(Module(id, "m" + std::to_string(id), 1, false));
        hub->Data()->modulesList = modules;
    }
    void Route(const std::string& json) { DeepLinkManager::Current().LoadPayLoadData(json); }
    // The table of the switch asked for; nothing when no switch was asked for.
    std::optional<KeyValueTable> Switched(SceneType scene) {
        if (RequestedScene() != scene || !scenes().Data->data) return std::nullopt;
        return scenes().Data->data;
    }
    bool NoSwitch() { return RequestedScene() == SceneType::Launch; }

    std::vector<bool> reports;  // what deeplinkAction heard
};

}  // namespace game::testing
