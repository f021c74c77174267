#pragma once

#include "src/core/navigation/ScreenId.h"
#include "src/platform/ESoundEffect.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace game {

class PlaySoundManager;
class SceneController;
class SceneHandler;
class TopPanel;

// The progress of the launch downloads that the launch scene's bar follows; the launch
// downloads raise these.
struct LaunchDownloadProgress {
    engine::Event<int> OnSingleLaunchAPIFinished;  // the percent one finished download adds
    engine::Event<> OnLaunchDownloadsFinished;
    bool IsLaunchDownloadFinished = false;
};

// What the scene and screen frame asks of the hub and of the neighbouring features: the scene
// switcher the hub holds, the scene root registered with it and a few services. One per world.
// The hub fills the services as it starts; a step whose service is missing is skipped.
class NavigationServices {
public:
    explicit NavigationServices(engine::World& world);
    static NavigationServices& Current();

    // The hub's scene switcher, made once when absent; it takes the active scene as current.
    SceneController& CreateSceneController();
    // Null until the hub has made it.
    SceneController* sceneController() const { return _sceneController.get(); }
    // The registered scene root, else the first one found in the loaded scenes.
    SceneHandler* GetSceneHandler();
    // Loads the content scene's main screen from "Prefabs/Views/" + name under parent.
    void CreateView(ScreenId id, const std::string& name, engine::GameObject* parent, TopPanel* topPanel);
    void PlaySound(ESoundEffect effect) const;

    engine::Ref<SceneHandler> sceneHandler;
    PlaySoundManager* soundManager = nullptr;  // the hub's; null plays nothing
    // The hub's start of the game once the launch bar is full.
    std::function<void()> StartGame;
    // The VIP manager's isUserVIPEnabled.
    std::function<bool()> isUserVIPEnabled;
    // Refreshes the stored user's details (DataHandler::GetUpdatedUserDetails with isCoinsNeed
    // false); the callback runs once, whatever the answer.
    std::function<void(std::function<void()> done)> GetUpdatedUserDetails;
    // Null while no launch downloads run.
    std::shared_ptr<LaunchDownloadProgress> timestamps;
    // A picture fetched into the temporary cache; the callback gets null when none arrives.
    std::function<void(const std::string& url, std::function<void(std::shared_ptr<engine::Sprite>)> done)>
        DownloadFile;

private:
    std::unique_ptr<SceneController> _sceneController;
};

}  // namespace game
