#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>

namespace game {

class PermissionHelper;

// Asks for the storage permission before the game starts: the system dialog, the panel that
// explains why, the denied alert or the one that leads to the app's settings, and a second
// look when the user comes back from those settings. Lives on the hub's object.
class StoragePermissionFlow : public engine::Behaviour {
public:
    void LoadPermissionPopUp();
    void OnAcceptPermissionPopUp();
    void CheckAndAskForPermission();
    // The answer to the system dialog.
    void PermissionCallBack(bool granted);
    void GoToAppDetails();

    bool canCheckForPermission = false;
    bool isGoneToAppDetails = false;
    // The permission panels of the first scene; set by the scene.
    engine::Ref<PermissionHelper> permissionPanelCache;
    engine::Ref<engine::GameObject> permissionDeniedAlertView;
    engine::Ref<engine::GameObject> permissionSettingsAlertView;
    // The intro screen's start of the game once the permission is granted; set by the intro.
    std::function<void()> onPermissionGranted;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPause(bool paused);

    engine::Subscription _pause;
};

}  // namespace game
