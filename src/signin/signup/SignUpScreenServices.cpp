// The sign-up panel's use of the hub and of the login scene's landing view.
#include "src/signin/signup/SignUpScreen.h"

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

// Tries the direct parent first and searches for a landing view elsewhere only when the parent has
// none. The result may still be null, which is why the helpers below test it or pass it on as it
// is.
void SignUpScreen::FindLaunchScreen() {
    engine::GameObject* parent = gameObject().parent();
    launchScreenObj = parent ? parent->GetComponent<LaunchScreen>() : nullptr;
    if (!launchScreenObj) launchScreenObj = engine::GameObject::FindObjectOfType<LaunchScreen>(true);
    SignInPanelFrame::HandTopBarToNavigation(launchScreenObj.get(), canvasUI);
}

TopPanel* SignUpScreen::TopBar() const { return SignInPanelFrame::TopBar(launchScreenObj.get()); }

void SignUpScreen::StartSpinner() const { SignInPanelFrame::StartSpinner(launchScreenObj.get(), gameObject()); }

// Needs no landing view, unlike StartSpinner, so Start can call it before FindLaunchScreen.
void SignUpScreen::StopSpinner() const {
    Spinner::Current().Stop();
}

void SignUpScreen::TapSound() const {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
}

void SignUpScreen::ShowLandingPanel() const {
    if (launchScreenObj && launchScreenObj->go_LaunchScreenPanel) launchScreenObj->go_LaunchScreenPanel->SetActive(true);
}

// Goes through the landing view's own button handler, so the log-in panel opens the same way as
// from there.
void SignUpScreen::OpenLoginPanel() const {
    if (launchScreenObj) launchScreenObj->ExistingUserButtonAction();
}

void SignUpScreen::OnFBLogin() { StartSocialLogin(MosvalSN::Mosval_FB); }
void SignUpScreen::OnGPlusLogin() { StartSocialLogin(MosvalSN::Mosval_GPlus); }
void SignUpScreen::OnAppleLogin() { StartSocialLogin(MosvalSN::Mosval_Apple); }

// Without a manager it returns before the spinner starts, so none is left turning. The provider is
// set before Login, and the answer comes back through signUp to SocialNetworkingSingUp, which
// carries on with the spinner still running.
void SignUpScreen::StartSocialLogin(MosvalSN provider) {
    SocialNetworkingManager* manager = SocialNetworkingManager::Instance();
    if (!manager) return;
    manager->currentActiveSN = provider;
    StartSpinner();
    manager->Login(*this, signUp, false);
}

}  // namespace game
