#include "src/collection/AlbumDialogs.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/services/PopUps.h"

#include <utility>

namespace game {

void AlbumDialogs::Information(const std::string& title, const std::string& text) {
    if (AlertViewController* alerts = PopUps::Current().Alerts()) alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, nullptr);
}

void AlbumDialogs::Timeout(std::function<void()> reload) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    alerts->CreateAlert("INFORMATION", TIMEOUT_TEXT, AlertType::Confirmation, {"RETURN HOME", "RELOAD"},
                        [reload = std::move(reload)](bool isReload) {
                            if (isReload) {
                                if (reload) reload();
                                return;
                            }
                            if (SceneController* scenes = NavigationServices::Current().sceneController())
                                scenes->SwitchScene(SceneType::HomeScene);
                        });
}

}  // namespace game
