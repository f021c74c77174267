/*
 * Gives navigation code one place to reach the scene switcher, the scene root and the hub's
 * services, with each lookup coping with an absent one.
 */
#include "src/core/navigation/NavigationServices.h"

#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/platform/PlaySoundManager.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/PerWorld.h"

namespace game {

NavigationServices::NavigationServices(engine::World&) {}

NavigationServices& NavigationServices::Current() { return engine::detail::CurrentOf<NavigationServices>(); }

SceneController& NavigationServices::CreateSceneController() {
    if (!_sceneController) {
        // The build index is cast straight to SceneType, so the enum's values must match the order
        // of the scenes in the build.
        const int active = engine::SceneManager::GetActiveScene().buildIndex();
        _sceneController = std::make_unique<SceneController>(static_cast<SceneType>(active));
    }
    return *_sceneController;
}

SceneHandler* NavigationServices::GetSceneHandler() {
    // The Ref is empty once its scene has gone. The search result isn't stored, so until a root
    // registers, each call searches again.
    if (sceneHandler) return sceneHandler.get();
    return engine::GameObject::FindObjectOfType<SceneHandler>();
}

void NavigationServices::CreateView(ScreenId id, const std::string& name, engine::GameObject* parent,
                                    TopPanel* topPanel) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateScreen(std::string(VIEWS_PATH) + name, id, parent, topPanel);
}

void NavigationServices::PlaySound(ESoundEffect effect) const {
    if (soundManager) soundManager->PlaySound(effect);
}

}  // namespace game
