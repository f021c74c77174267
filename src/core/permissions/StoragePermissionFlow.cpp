/*
 * Takes the storage permission from the first check to the user's answer. On a device with runtime
 * permissions a check leads to the start of the game, the system dialog or the settings alert. The
 * dialog's answer comes back through PermissionCallBack, which starts the game or shows the panel
 * or the denied alert. Dismissing the panel, or coming back from the app's settings, runs the
 * check again.
 */
#include "src/core/permissions/StoragePermissionFlow.h"

#include "src/core/permissions/AndroidPermission.h"
#include "src/core/permissions/AndroidPermissionManager.h"
#include "src/core/permissions/PermissionController.h"
#include "src/core/permissions/PermissionHelper.h"

#include "engine/device/AppLifecycle.h"
#include "engine/device/Permissions.h"

namespace game {

void StoragePermissionFlow::LoadPermissionPopUp() {
    canCheckForPermission = true;
    CheckAndAskForPermission();
    if (permissionPanelCache) {
        // The panel keeps this handler and may outlive the flow, so it holds a Ref and tests it
        // instead of a bare this.
        permissionPanelCache->onPermissionDismiss = [self = engine::Ref(this)] {
            if (self) self->OnAcceptPermissionPopUp();
        };
    }
}

void StoragePermissionFlow::OnAcceptPermissionPopUp() {
    canCheckForPermission = true;
    CheckAndAskForPermission();
}

void StoragePermissionFlow::CheckAndAskForPermission() {
    // On a device without runtime permissions this returns before any answer, so
    // onPermissionGranted does not run from here.
    if (!canCheckForPermission || !AndroidPermissionManager::IsRuntimePermissionDevice()) return;
    const AndroidPermission& storage = AndroidPermission::WRITE_EXTERNAL_STORAGE;
    if (AndroidPermissionManager::CheckSelfPermission(storage)) {
        PermissionCallBack(true);
    } else if (AndroidPermissionManager::ShouldShowRequestPermissionRationale(storage)) {
        PermissionController::grantPermission(PermissionController::OPTIONS::WRITE_EXTERNAL_STORAGE);
    } else if (permissionSettingsAlertView) {
        permissionSettingsAlertView->SetActive(true);
    }
}

void StoragePermissionFlow::PermissionCallBack(bool granted) {
    if (granted) {
        if (onPermissionGranted) onPermissionGranted();
        return;
    }
    if (AndroidPermissionManager::ShouldShowRequestPermissionRationale(AndroidPermission::WRITE_EXTERNAL_STORAGE)) {
        if (permissionPanelCache) permissionPanelCache->gameObject().SetActive(true);
    } else if (permissionDeniedAlertView) {
        permissionDeniedAlertView->SetActive(true);
    }
}

void StoragePermissionFlow::GoToAppDetails() {
    isGoneToAppDetails = true;
    engine::Permissions::Instance().OpenAppSettings();
}

void StoragePermissionFlow::OnEnable() {
    _pause = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) { OnPause(paused); });
}

void StoragePermissionFlow::OnDisable() { _pause.Release(); }

void StoragePermissionFlow::OnPause(bool paused) {
    // Going to the background keeps the flag; the resume clears it before checking, so later
    // pauses do not ask again.
    if (paused || !isGoneToAppDetails) return;
    isGoneToAppDetails = false;
    CheckAndAskForPermission();
}

}  // namespace game
