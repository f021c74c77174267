/*
 * Forwards the mini-games' requests to the app's shared services, looking each service up at the
 * time of the call instead of keeping it. The two standard alerts are built on the general ones:
 * ShowNetworkAlert on ShowInformation and ShowSlowReplyAlert on ShowConfirmation, so their buttons
 * are handled in one place.
 */
#include "src/minigames/MiniGameHost.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Session.h"
#include "src/core/services/Spinner.h"

#include <utility>

namespace game::MiniGameHost {

namespace {

// Null without a UIManager, which AlertCanvas takes as a reason to use the top canvas.
NavigationController* Navigation() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->UINatigationController() : nullptr;
}

}  // namespace

engine::GameObject* TopCanvas() { return PopUps::Current().TopCanvas(); }

engine::GameObject* AlertCanvas() {
    NavigationController* navigation = Navigation();
    if (navigation && navigation->alertCanvasTrans) return navigation->alertCanvasTrans.get();
    return TopCanvas();
}

void StartSpinner() {
    // With neither canvas there is nothing to attach to, so no spinner starts.
    if (engine::GameObject* parent = AlertCanvas(); parent) Spinner::Current().Start(*parent);
}

void StopSpinner() {
    Spinner::Current().Stop();
}

bool IsRegisteredUser() {
    return !Session::Current().IsGuest();
}

void CreateOnboardingAlert() {
    Session::Current().CreateOnboardingAlert();
}

void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section, std::function<void()> callback) {
    PopUps::Current().ShowCoinsPopUp(drivenFrom, section, std::move(callback));
}

void EnableVIP(int seconds) {
    Session::Current().EnableVIP(seconds);
}

std::shared_ptr<engine::Sprite> RewardSprite(CommonRewardType kind) {
    return MediaCache::Current().GetRewardSprite(kind);
}

void AddLocalUserScore(CommonRewardType type, int value, const std::string& source, bool isDeduction) {
    // Without a data handler the change is dropped, not kept for later.
    if (DataHandler* data = GameServices::Current().data()) data->AddLocalUserScore(type, value, source, isDeduction);
}

void ShowInformation(const std::string& title, const std::string& text, std::function<void()> onOk) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    // With no alert controller onOk is dropped too, so a retry passed in here doesn't run by
    // itself.
    if (!alerts) return;
    alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, [onOk = std::move(onOk)](bool) {
        if (onOk) onOk();
    });
}

void ShowNetworkAlert(std::function<void()> onOk) {
    ShowInformation("NETWORK", "CONNECTION ERROR HAS OCCURRED. PLEASE CHECK YOUR NETWORK CONNECTIVITY AND TRY AGAIN",
                    std::move(onOk));
}

void ShowSlowReplyAlert(std::function<void()> reload) {
    // RETURN HOME has to stay first and keep this exact text, since ShowConfirmation recognises it
    // by comparison.
    ShowConfirmation("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                     {"RETURN HOME", "RELOAD"}, std::move(reload));
}

void ShowConfirmation(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                      std::function<void()> confirmed) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    // Decides what the left button does. {"RETURN HOME", "RELOAD"} gives true and the left button
    // goes home; {"CANCEL", "OK"} gives false and it runs nothing.
    const bool homeOnLeft = !buttons.empty() && buttons.front() == "RETURN HOME";
    alerts->CreateAlert(title, text, AlertType::Confirmation, buttons,
                        [confirmed = std::move(confirmed), homeOnLeft](bool right) {
                            if (right) {
                                if (confirmed) confirmed();
                            } else if (homeOnLeft) {
                                GoHome();
                            }
                        });
}

void GoHome() {
    // Does nothing while there is no scene controller.
    if (SceneController* scenes = NavigationServices::Current().sceneController()) scenes->SwitchScene(SceneType::HomeScene);
}

}  // namespace game::MiniGameHost
