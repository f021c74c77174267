#pragma once

#include "src/core/permissions/AndroidPermission.h"

#include <vector>

namespace game {

// The app's runtime-permission wrapper over the platform bridge, with a persistent count of
// the rationale questions asked since installation.
class AndroidPermissionManager {
public:
    AndroidPermissionManager() = delete;

    static constexpr char PERMISSION_COUNTER_KEY[] = "PermissionCounter";

    static bool IsRuntimePermissionDevice();
    // Counts the question (written at once); the very first one since installation answers
    // true without asking the platform, later ones take the platform's advice.
    static bool ShouldShowRequestPermissionRationale(const AndroidPermission& permission);
    // The preference, created as 0 on first read.
    static int PermissionCounter();
    static void SetPermissionCounter(int value);
    static bool CheckSelfPermission(const AndroidPermission& permission);
    // Asks for all of them at once on a device that asks at run time; elsewhere nothing.
    static void RequestPermissions(const std::vector<AndroidPermission>& permissions);
};

}  // namespace game
