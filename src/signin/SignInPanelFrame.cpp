#include "src/signin/SignInPanelFrame.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/signin/LaunchScreen.h"

namespace game::SignInPanelFrame {

TopPanel* TopBar(const LaunchScreen* launchScreen) {
    if (launchScreen && launchScreen->topPanel) return launchScreen->topPanel.get();
    GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    return scene ? scene->topPanel.get() : nullptr;
}

engine::GameObject* SpinnerParent(const LaunchScreen* launchScreen, const engine::GameObject& panel) {
    if (TopPanel* topPanel = TopBar(launchScreen); topPanel && topPanel->gameObject().parent())
        return topPanel->gameObject().parent();
    GameManager* hub = GameManager::GetInstance();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    if (scene && scene->topCanvas) return scene->topCanvas.get();
    return panel.parent();
}

void HandTopBarToNavigation(const LaunchScreen* launchScreen, engine::Ref<engine::GameObject>& canvasUI) {
    TopPanel* topPanel = TopBar(launchScreen);
    if (topPanel) canvasUI = topPanel->gameObject().parent();
    UIManager* ui = UIManager::Instance();
    if (!ui || !topPanel) return;
    ui->SetNavigationalTopPanel(topPanel);
    if (canvasUI) ui->SetNavigationalTopCanvas(canvasUI.get());
}

void StartSpinner(const LaunchScreen* launchScreen, const engine::GameObject& panel) {
    GameManager* hub = GameManager::GetInstance();
    engine::GameObject* parent = SpinnerParent(launchScreen, panel);
    if (hub && parent) hub->StartLoadingSpinner(*parent);
}

}  // namespace game::SignInPanelFrame
