#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

// The panel that explains why the storage permission is needed; its button asks again.
class PermissionHelper : public engine::Behaviour {
public:
    static constexpr char PERMISSION_PANEL_PATH[] = "Prefabs/Permissions/PermissionPanel";

    // Calls onPermissionDismiss when set, then hides the panel.
    void OnClickAccept();

    std::function<void()> onPermissionDismiss;
};

// Registers the panel's template under PERMISSION_PANEL_PATH.
void RegisterPermissionPanelTemplate();

}  // namespace game
