#pragma once

#include "engine/device/Permissions.h"

#include <string>

namespace game {

// The platform's runtime-permission calls, on the engine's permissions: whether the device
// asks at run time, a request for a comma-separated list, the check of one permission (0 when
// granted) and the system's advice to explain before asking again. That advice follows the
// user's last answer as the system would: after a plain refusal it says yes; before any
// answer, after a grant or after "don't ask again" it says no.
class PermissionBridge {
public:
    PermissionBridge() = delete;

    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -1;

    static bool IsRuntimePermissionDevice();
    // Every device here asks at run time unless a test says otherwise.
    static void SetRuntimePermissionDevice(bool runtime);
    // The names joined by ","; each one is asked for, and its answer noted.
    static void RequestPermissions(const std::string& permissions);
    static int CheckSelfPermission(const std::string& permission);
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);

    // The user's answer to a dialog for the permission (the permission requester reports here).
    static void NoteAnswer(const std::string& permission, engine::PermissionAnswer answer);
    // Forgets the answers (tests, a new run).
    static void Reset();
};

}  // namespace game
