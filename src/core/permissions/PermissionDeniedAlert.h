#pragma once

#include "engine/core/Component.h"

namespace game {

// The panel shown when the system will not ask again: OK checks again (the user may have
// granted the permission meanwhile), Settings opens the app's page in the system settings.
class PermissionDeniedAlert : public engine::Behaviour {
public:
    static constexpr char PERMISSION_DENIED_ALERT_PATH[] = "Prefabs/Permissions/PermissionDeniedAlert";

    // The hub's CheckAndAskForPermission, then hides the panel.
    void OkButtonAction();
    // The hub's GoToAppDetails, then hides the panel.
    void SettingsButtonAction();
};

// Registers the panel's template under PERMISSION_DENIED_ALERT_PATH.
void RegisterPermissionDeniedAlertTemplate();

}  // namespace game
