#include "src/core/navigation/SceneHandler.h"

#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/ScreenId.h"
#include "src/core/navigation/TopPanel.h"

namespace game {

void SceneHandler::Start() {
    SwitchScene();
    NavigationServices::Current().sceneHandler = this;
}

// The engine keeps no unreferenced assets to free, so the release the system does here has
// nothing to do.
void SceneHandler::OnSceneLoaded() {
    SceneController* controller = NavigationServices::Current().sceneController();
    if (controller && controller->Data) controller->DispatchSceneLoadingFinished(controller->Data->sceneId);
}

void SceneHandler::SwitchScene() {
    auto& services = NavigationServices::Current();
    SceneController* controller = services.sceneController();
    if (!controller || !controller->Data) return;
    const auto screen = MainScreenOf(controller->Data->sceneId);
    if (!screen) return;
    services.CreateView(screen->id, std::string(screen->templateName), mainCanvas.get(), topPanel.get());
}

}  // namespace game
