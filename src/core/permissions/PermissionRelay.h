#pragma once

namespace game {

// What the permission views report to and ask of the hub's storage-permission flow. The hub
// offers it; without it each does nothing.
class PermissionRelay {
public:
    // The system dialog's answer for the permission asked.
    virtual void PermissionCallBack(bool granted) = 0;
    virtual void CheckAndAskForPermission() = 0;
    virtual void GoToAppDetails() = 0;

protected:
    ~PermissionRelay() = default;
};

}  // namespace game
