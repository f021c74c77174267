/*
 * Asks the system for one permission and announces the outcome on an event shared by the whole
 * process.
 */
#include "src/core/permissions/PermissionRequester.h"

#include "src/core/permissions/PermissionBridge.h"

#include "engine/device/Permissions.h"

namespace game {

void PermissionRequester::RequestUserPermission(const std::string& permission) {
    engine::Permissions::Instance().Request(permission, [permission](engine::PermissionAnswer answer) {
        // Noted before the event is raised, so a listener that asks for the rationale advice
        // already sees this answer.
        PermissionBridge::NoteAnswer(permission, answer);
        // Listeners get true only for a grant; a plain refusal and any other answer both arrive as
        // false.
        PermissionResult().Raise(answer == engine::PermissionAnswer::Granted);
    });
}

bool PermissionRequester::HasUserAuthorizedPermission(const std::string& permission) {
    return engine::Permissions::Instance().IsGranted(permission);
}

engine::Event<bool>& PermissionRequester::PermissionResult() {
    static engine::Event<bool> result;
    return result;
}

}  // namespace game
