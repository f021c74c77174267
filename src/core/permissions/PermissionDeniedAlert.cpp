#include "src/core/permissions/PermissionDeniedAlert.h"

#include "src/core/permissions/PermissionServices.h"

#include "engine/core/GameObject.h"

namespace game {

void PermissionDeniedAlert::OkButtonAction() {
    if (PermissionServices::CheckAndAskForPermission) PermissionServices::CheckAndAskForPermission();
    gameObject().SetActive(false);
}

void PermissionDeniedAlert::SettingsButtonAction() {
    if (PermissionServices::GoToAppDetails) PermissionServices::GoToAppDetails();
    gameObject().SetActive(false);
}

}  // namespace game
