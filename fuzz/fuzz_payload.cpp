// Push and deep-link payloads: any bytes as the payload text handed to the router on a booted
// app, for a registered user, a guest or a user still in the onboarding. Nothing may crash,
// hang or leak; a switch asked for must name a scene that exists and must complete.
#include "src/base/AppConfig.h"
#include "src/core/DataHandler.h"
#include "src/base/FileEncryptor.h"
#include "src/core/hub/GameManager.h"
#include "src/core/hub/HubTemplates.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneType.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/routing/DeepLinkManager.h"
#include "src/core/routing/RoutingSetup.h"
#include "src/base/JsonRecord.h"
#include "src/net/TokenModel.h"

#include "engine/core/Ref.h"
#include "engine/device/DeviceFolders.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace game {
void RegisterGameContent();
}

namespace {

using game::SceneType;

constexpr double SWITCH_SECONDS = 20;

struct Rig {
    Rig() {
        // The app's own diagnostics would fill the log; the sanitizers write past these streams.
        std::cerr.rdbuf(nullptr);
        std::cout.rdbuf(nullptr);
        const auto folder = std::filesystem::temp_directory_path() / "huddle-fuzz-payload";
        std::filesystem::create_directories(folder);
        engine::DeviceFolders::SetPersistent((folder / "data").string());
        engine::DeviceFolders::SetTemporaryCache((folder / "cache").string());
        game::AppConfig config;
        config.remoteConfigURLForUser = "http://fuzz.test/user";
        config.GetUnlockedModules = "http://fuzz.test/modules";
        config.TOKEN_DATA_PATH = "/token.dat";
        config.PROFILEIMAGES_PATH = "/ProfilePics";
        config.filePassPhrase = "fuzzpassphrase0123456789abcdefg";
        config.encryptedFileSuffix = ".dat";
        game::AppConfig::SetInstance(config);
        engine::UrlOpener::Instance().SetLaunchEnabled(false);

        game::RegisterGameContent();
        game::RegisterHubTemplates();
        engine::SceneManager::SetLoadFrames(2);
        if (!harness.Boot(0)) std::abort();
        // The intro scene made the hub; a second one would destroy itself at the first switch.
        hub = game::GameManager::GetInstance();
        if (!hub) hub = &game::CreateHub();
        hub->httpClientFactory = [] { return std::make_unique<engine::FakeHttpClient>(); };
        StoreToken();
        hub->Initialize();
        game::AttachRouting(*hub);
        hub->isGameLaunchedSuccessfully = true;
        std::vector<game::Modules> modules;
        for (int id : {1, 3, 4, 6, 8, 9, 13}) {
            game::Modules module;
            module.mod_id = id;
            module.nm = "module" + std::to_string(id);
            module.level = id;
            module.isLocked = id % 2 == 0;  // pack wars, trades and auctions locked
            modules.push_back(module);
        }
        hub->dataHandler->modulesList = modules;
        // The first switch clears the launch's pending hand-over.
        scenes().SwitchScene(SceneType::HomeScene);
        if (!SwitchCompletes()) std::abort();
    }

    static game::SceneController& scenes() { return *game::NavigationServices::Current().sceneController(); }

    static void StoreToken() {
        game::TokenModel token;
        token.token = "fuzz-token";
        token.isLoggedIn = true;
        game::FileEncryptor::Write(game::AppConfig::Instance()->TokenPath(), game::ToJsonText(token));
    }
    static bool TokenStored() {
        std::error_code ec;
        return std::filesystem::exists(game::FileEncryptor::EncryptedPath(game::AppConfig::Instance()->TokenPath()), ec);
    }

    bool SwitchCompletes() {
        return harness.StepUntil([] { return !scenes().Data; }, SWITCH_SECONDS);
    }

    // The user the payload meets, from the first byte.
    void SetUser(std::uint8_t flags) {
        game::UserDetailsResponseModel user;
        user.user_id = "u1";
        user.nick_name = "Ace";
        user.source = flags & 1 ? "Guest" : "Email";
        user.on_boarding_v2 = flags & 2 ? 0 : 1;
        user.is_pack_battle = 1;
        if (flags & 4) user.modules_claimed = std::vector<int>{4, 6};
        hub->dataHandler->userDataModel = user;
    }

    void ClearAlerts() {
        game::UIManager* ui = game::UIManager::Instance();
        game::AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
        if (!alerts) return;
        for (int i = 0; i < 8 && alerts->CurrentAlertView(); ++i) alerts->RemoveAlertWithoutCallBack();
        alerts->ClearAlertQueue();
    }

    engine::Harness harness;
    // Checked at every input: no payload may destroy the hub.
    engine::Ref<game::GameManager> hub;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    if (!rig.hub) std::abort();
    if (size == 0) return 0;
    rig.SetUser(data[0]);
    if (!Rig::TokenStored()) Rig::StoreToken();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    game::DeepLinkManager::Current().LoadPayLoadData(text);

    game::SceneController& scenes = Rig::scenes();
    if (scenes.Data) {
        const int scene = static_cast<int>(scenes.Data->sceneId);
        if (scene < 0 || scene >= game::SCENE_COUNT || game::SceneTypeName(scenes.Data->sceneId).empty()) std::abort();
        if (scenes.Data->sceneId == SceneType::Video || scenes.Data->sceneId == SceneType::Launch ||
            scenes.Data->sceneId == SceneType::Transition)
            std::abort();
        if (!rig.SwitchCompletes()) std::abort();
    }
    rig.ClearAlerts();
    rig.harness.StepFrames(1);
    return 0;
}
