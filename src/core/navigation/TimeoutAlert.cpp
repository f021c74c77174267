/*
 * Puts up a two-button alert for a late reply and acts on the answer: one button runs the caller's
 * reload, the other switches to the home scene.
 */
#include "src/core/navigation/TimeoutAlert.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/UIManager.h"

#include <utility>

namespace game {

void ShowTimeoutAlert(std::function<void()> reload) {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    // Without an alert controller nothing is shown and reload is dropped.
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", "OOPS! THIS IS TAKING LONGER THAN USUAL.\nPLEASE CHECK BACK IN A WHILE",
                        AlertType::Confirmation, {"RETURN HOME", "RELOAD"},
                        [reload = std::move(reload)](bool isReload) {
                            if (isReload) {
                                // Calling an empty std::function would throw, so RELOAD without
                                // one does nothing.
                                if (reload) reload();
                                return;
                            }
                            // Looked up when the user answers, not when the alert opens.
                            if (SceneController* scenes = NavigationServices::Current().sceneController())
                                scenes->SwitchScene(SceneType::HomeScene);
                        });
}

}  // namespace game
