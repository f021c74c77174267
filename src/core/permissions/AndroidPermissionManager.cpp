/*
 * Wraps the permission bridge for callers that hold AndroidPermission records, and keeps a saved
 * count of rationale questions in the preferences.
 */
#include "src/core/permissions/AndroidPermissionManager.h"

#include "src/core/permissions/PermissionBridge.h"

#include "engine/device/Preferences.h"

#include <string>

namespace game {

bool AndroidPermissionManager::IsRuntimePermissionDevice() { return PermissionBridge::IsRuntimePermissionDevice(); }

bool AndroidPermissionManager::ShouldShowRequestPermissionRationale(const AndroidPermission& permission) {
    SetPermissionCounter(PermissionCounter() + 1);
    // The count is shared by all permissions: a stored 0 becomes 1 and answers true, then 1
    // becomes 2 and the bridge decides, even for a different permission.
    if (PermissionCounter() == 1) return true;
    return PermissionBridge::ShouldShowRequestPermissionRationale(permission.permissionValue);
}

int AndroidPermissionManager::PermissionCounter() {
    auto& preferences = engine::Preferences::Instance();
    if (!preferences.HasKey(PERMISSION_COUNTER_KEY)) SetPermissionCounter(0);
    return preferences.GetInt(PERMISSION_COUNTER_KEY, 0);
}

void AndroidPermissionManager::SetPermissionCounter(int value) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetInt(PERMISSION_COUNTER_KEY, value);
    preferences.Save();
}

bool AndroidPermissionManager::CheckSelfPermission(const AndroidPermission& permission) {
    // Compared with the constant because granted is 0, which would read as false if used directly
    // as a bool.
    return PermissionBridge::CheckSelfPermission(permission.permissionValue) == PermissionBridge::PERMISSION_GRANTED;
}

void AndroidPermissionManager::RequestPermissions(const std::vector<AndroidPermission>& permissions) {
    std::string names;
    for (const AndroidPermission& permission : permissions) {
        // Joins names as "A,B", the form the bridge splits again; an empty vector gives "", for
        // which the bridge asks nothing.
        if (!names.empty()) names += ",";
        names += permission.permissionValue;
    }
    if (!IsRuntimePermissionDevice()) return;
    PermissionBridge::RequestPermissions(names);
}

}  // namespace game
