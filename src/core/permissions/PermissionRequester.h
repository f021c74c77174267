#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game {

// The platform's permission requester: raises the system dialog for one permission and
// reports the user's answer as one flag (granted or not) through a process-wide event, from
// a later frame.
class PermissionRequester {
public:
    PermissionRequester() = delete;

    static void RequestUserPermission(const std::string& permission);
    static bool HasUserAuthorizedPermission(const std::string& permission);

    // True when the user granted the permission asked for.
    static engine::Event<bool>& PermissionResult();
};

}  // namespace game
