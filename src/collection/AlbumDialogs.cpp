/*
 * Passes a title and text to the current alert controller as an information alert with a single OK
 * button.
 */
#include "src/collection/AlbumDialogs.h"

#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"

namespace game {

void AlbumDialogs::Information(const std::string& title, const std::string& text) {
    if (AlertViewController* alerts = PopUps::Current().Alerts()) alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, nullptr);
}

}  // namespace game
