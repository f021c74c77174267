#include "src/core/permissions/PermissionHelper.h"

#include "engine/core/GameObject.h"

namespace game {

void PermissionHelper::OnClickAccept() {
    // Copied first: the handler may set a new one.
    if (auto dismiss = onPermissionDismiss) dismiss();
    gameObject().SetActive(false);
}

}  // namespace game
