// The log-in panel's use of the hub and of the login scene's landing view.
#include "src/signin/login/LoginScreen.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TopPanel.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"
#include "src/platform/ESoundEffect.h"
#include "src/signin/launch/LaunchScreen.h"
#include "src/signin/SignInPanelFrame.h"
#include "src/signin/networks/SocialNetworkingManager.h"

namespace game {

// Fills the handle that the top bar, spinner, landing panel and new-user methods pass on or use,
// so it has to run before them. ShowLandingPanel and NewUserButtonAction do nothing while it is
// unset.
void LoginScreen::FindLaunchScreen() {
    launchScreenObj = engine::GameObject::FindObjectOfType<LaunchScreen>(true);
}

void LoginScreen::HandTopBarToScreenManager() { SignInPanelFrame::HandTopBarToNavigation(launchScreenObj.get(), canvasUI); }

TopPanel* LoginScreen::TopBar() const { return SignInPanelFrame::TopBar(launchScreenObj.get()); }

engine::GameObject* LoginScreen::SpinnerParent() const {
    return SignInPanelFrame::SpinnerParent(launchScreenObj.get(), gameObject());
}

void LoginScreen::StartSpinner() const { SignInPanelFrame::StartSpinner(launchScreenObj.get(), gameObject()); }

// Unlike the start, the stop needs no parent object and goes straight to the current Spinner.
void LoginScreen::StopSpinner() const {
    Spinner::Current().Stop();
}

void LoginScreen::TapSound() const {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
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

// Shared by the three network buttons, which differ only in the provider. Without a manager it
// returns before the spinner starts, so none is left turning.
void LoginScreen::StartSocialLogin(MosvalSN provider) {
    SocialNetworkingManager* manager = SocialNetworkingManager::Instance();
    if (!manager) return;
    // Set before Login, which does not receive the provider as an argument.
    manager->currentActiveSN = provider;
    StartSpinner();
    // From SocialNetworkingLoggedIn onwards, the sign-in steps stop the spinner when they fail.
    manager->Login(*this, login, true);
}

}  // namespace game
