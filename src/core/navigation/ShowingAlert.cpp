/*
 * Reads the alert now on screen through the UIManager and its alert controller, and copies out its
 * title, text and buttons; a missing link gives nullopt.
 */
#include "src/core/navigation/ShowingAlert.h"

#include "src/core/navigation/AlertView.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/UIManager.h"

namespace game {

std::optional<ShownAlert> ShowingAlert() {
    UIManager* ui = UIManager::Instance();
    AlertViewController* alerts = ui ? ui->alertViewController() : nullptr;
    AlertView* view = alerts ? alerts->CurrentAlertView() : nullptr;
    if (!view) return std::nullopt;
    return ShownAlert{view->ShownTitle(), view->ShownText(), view->ShownButtons()};
}

}  // namespace game
