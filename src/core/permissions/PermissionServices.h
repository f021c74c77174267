#pragma once

#include <functional>

namespace game {

// What the permission views ask of the hub: GameManager's PermissionCallBack,
// CheckAndAskForPermission and GoToAppDetails. The hub fills these as it starts; a missing
// one does nothing.
struct PermissionServices {
    static inline std::function<void(bool granted)> PermissionCallBack;
    static inline std::function<void()> CheckAndAskForPermission;
    static inline std::function<void()> GoToAppDetails;

    // Drops every hook (tests, a new run).
    static void Reset() {
        PermissionCallBack = nullptr;
        CheckAndAskForPermission = nullptr;
        GoToAppDetails = nullptr;
    }
};

}  // namespace game
