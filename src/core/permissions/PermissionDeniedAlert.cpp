/*
 * Passes the denied panel's two buttons on to the hub's relay; the panel closes even when no relay
 * is offered, so it cannot stay stuck on screen.
 */
#include "src/core/permissions/PermissionDeniedAlert.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/permissions/PermissionRelay.h"

#include "engine/core/GameObject.h"

namespace game {

void PermissionDeniedAlert::OkButtonAction() {
    if (PermissionRelay* relay = Offered<PermissionRelay>()) relay->CheckAndAskForPermission();
    gameObject().SetActive(false);
}

void PermissionDeniedAlert::SettingsButtonAction() {
    if (PermissionRelay* relay = Offered<PermissionRelay>()) relay->GoToAppDetails();
    gameObject().SetActive(false);
}

}  // namespace game
