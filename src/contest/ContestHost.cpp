/*
 * Forwards the contest screens' requests to the app's shared services, so the screens need not
 * know those services themselves. It keeps no state: each call looks up the current service
 * afresh. Where a canvas, an alert controller, a UI manager or a scene controller may be null, the
 * call checks it and then does nothing or returns null.
 */
#include "src/contest/ContestHost.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"

#include "engine/resources/Resources.h"

#include <utility>

namespace game::ContestHost {

engine::GameObject* TopCanvas() { return PopUps::Current().TopCanvas(); }

void StartSpinner() {
    // Without a canvas the spinner is not started; StopSpinner needs no canvas and always passes
    // the stop on.
    if (engine::GameObject* parent = TopCanvas(); parent) Spinner::Current().Start(*parent);
}

void StopSpinner() {
    Spinner::Current().Stop();
}

void Tap() { GameServices::Current().PlaySound(ESoundEffect::generic_tap); }

bool IsRegisteredUser() {
    return !Session::Current().IsGuest();
}

void CreateOnboardingAlert() {
    Session::Current().CreateOnboardingAlert();
}

void ShowCoinsPopUp() {
    PopUps::Current().ShowCoinsPopUp("Contest", "HeaderCoins", nullptr);
}

void ShowInformation(const std::string& title, const std::string& text, std::function<void()> onOk) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    // With no alert controller onOk never runs, so callers must not depend on it to continue.
    if (!alerts) return;
    // A single button leaves nothing to choose, so the answer is ignored. The check allows for the
    // empty default of onOk.
    alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, [onOk = std::move(onOk)](bool) {
        if (onOk) onOk();
    });
}

void ShowNetworkAlert() {
    ShowInformation("NETWORK", "CONNECTION ERROR HAS OCCURRED. PLEASE CHECK YOUR NETWORK CONNECTIVITY AND TRY AGAIN");
}

// The answer is dropped when there is no alert controller: neither true nor false is reported.
void ShowConfirmation(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                      std::function<void(bool right)> answer) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert(title, text, AlertType::Confirmation, buttons, [answer = std::move(answer)](bool right) {
        if (answer) answer(right);
    });
}

void ShowSlowReplyAlert(std::function<void()> reload) { ShowTimeoutAlert(std::move(reload)); }

engine::GameObject* CreateSubScreen(const std::string& path, int indexFromLast) {
    UIManager* ui = UIManager::Instance();
    // The last argument follows from the index: the default 2 passes true, while 0 or less passes
    // false.
    return ui ? ui->CreateSubScreen(path, indexFromLast, indexFromLast > 0) : nullptr;
}

// Returns the new object so the caller can fill it, and must be checked for null first.
engine::GameObject* CreatePopUp(const std::string& path) {
    engine::GameObject* canvas = TopCanvas();
    return canvas ? engine::Resources::Instantiate(path, canvas) : nullptr;
}

void DismissAllSubviews(int tab) {
    if (UIManager* ui = UIManager::Instance()) ui->DismissAllSubviews(tab);
}

void GoHome() {
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
}

}  // namespace game::ContestHost
