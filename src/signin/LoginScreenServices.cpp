// The log-in panel's use of the hub and of the login scene's landing view.
#include "src/signin/LoginScreen.h"

#include "src/core/hub/GameManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/platform/ESoundEffect.h"
#include "src/signin/LaunchScreen.h"
#include "src/signin/SocialNetworkingManager.h"

namespace game {

GameManager* LoginScreen::Hub() const { return GameManager::GetInstance(); }

// Fills launchScreenObj. While that is empty, ShowLandingPanel and NewUserButtonAction do nothing
// and TopBar has just the hub to ask.
void LoginScreen::FindLaunchScreen() {
    launchScreenObj = engine::GameObject::FindObjectOfType<LaunchScreen>(true);
}

// canvasUI is set even when there is no UIManager. With no top bar it keeps its value and nothing
// is handed over.
void LoginScreen::HandTopBarToScreenManager() {
    TopPanel* topPanel = TopBar();
    if (topPanel) canvasUI = topPanel->gameObject().parent();
    UIManager* ui = UIManager::Instance();
    if (!ui || !topPanel) return;
    ui->SetNavigationalTopPanel(topPanel);
    if (canvasUI) ui->SetNavigationalTopCanvas(canvasUI.get());
}

// The landing view's bar comes first, then that of the hub's scene handler; null when neither has
// one.
TopPanel* LoginScreen::TopBar() const {
    if (launchScreenObj && launchScreenObj->topPanel) return launchScreenObj->topPanel.get();
    GameManager* hub = Hub();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    return scene ? scene->topPanel.get() : nullptr;
}

// Prefers the object that holds the top bar, then the scene's top canvas, then this panel's own
// parent, which is null for an object at the root.
engine::GameObject* LoginScreen::SpinnerParent() const {
    if (TopPanel* topPanel = TopBar(); topPanel && topPanel->gameObject().parent()) return topPanel->gameObject().parent();
    GameManager* hub = Hub();
    SceneHandler* scene = hub ? hub->GetSceneHandler() : nullptr;
    if (scene && scene->topCanvas) return scene->topCanvas.get();
    return gameObject().parent();
}

void LoginScreen::StartSpinner() const {
    GameManager* hub = Hub();
    engine::GameObject* parent = SpinnerParent();
    if (hub && parent) hub->StartLoadingSpinner(*parent);
}

// Asks just the hub, so it does not matter which parent the spinner was given.
void LoginScreen::StopSpinner() const {
    if (GameManager* hub = Hub()) hub->StopLoadingSpinner();
}

void LoginScreen::TapSound() const {
    if (GameManager* hub = Hub()) hub->PlaySound(ESoundEffect::generic_tap);
}

void LoginScreen::ShowLandingPanel() const {
    if (launchScreenObj && launchScreenObj->go_LaunchScreenPanel) launchScreenObj->go_LaunchScreenPanel->SetActive(true);
}

void LoginScreen::NewUserButtonAction(bool deleteTokenData) const {
    if (launchScreenObj) launchScreenObj->NewUserButtonAction(deleteTokenData);
}

void LoginScreen::OnFBLogin() { StartSocialLogin(MosvalSN::Mosval_FB); }
void LoginScreen::OnGPlusLogin() { StartSocialLogin(MosvalSN::Mosval_GPlus); }
void LoginScreen::OnAppleLogin() { StartSocialLogin(MosvalSN::Mosval_Apple); }

void LoginScreen::StartSocialLogin(MosvalSN provider) {
    SocialNetworkingManager* manager = SocialNetworkingManager::Instance();
    // Leaves before the spinner starts, as no login would follow.
    if (!manager) return;
    // Set ahead of the Login call, so the provider is in place when it begins.
    manager->currentActiveSN = provider;
    // Nothing in this method stops the spinner again, however Login turns out.
    StartSpinner();
    manager->Login(*this, login, true);
}

}  // namespace game
