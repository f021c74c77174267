/*
 * Turns a chosen option into a full permission name, has PermissionRequester ask for it, and
 * passes the answer on to the hub's relay. The request is static while the answer arrives through
 * the requester's shared event, so a live controller must have run Awake to forward it. That event
 * carries only a bool, not which permission was asked.
 */
#include "src/core/permissions/PermissionController.h"

#include "src/base/FeatureRegistry.h"
#include "src/core/permissions/PermissionRelay.h"
#include "src/core/permissions/PermissionRequester.h"

#include "engine/core/Ref.h"

namespace game {

namespace {

// Joined with the option's name to give, for example, "android.permission.WRITE_EXTERNAL_STORAGE",
// so the strings in OptionName must match the platform's spelling.
constexpr char PERMISSION_PREFIX[] = "android.permission.";

const char* OptionName(PermissionController::OPTIONS option) {
    using OPTIONS = PermissionController::OPTIONS;
    switch (option) {
        case OPTIONS::NONE: return "NONE";
        case OPTIONS::READ_EXTERNAL_STORAGE: return "READ_EXTERNAL_STORAGE";
        case OPTIONS::WRITE_EXTERNAL_STORAGE: return "WRITE_EXTERNAL_STORAGE";
        case OPTIONS::MAX_OPTIONS: return "MAX_OPTIONS";
    }
    return "";
}

}  // namespace

void PermissionController::Awake() {
    _answers = PermissionRequester::PermissionResult().Subscribe(
        [self = engine::Ref<PermissionController>(this)](bool granted) {
            if (self) self->PermissionResponseCallback(granted);
        });
}

void PermissionController::OnDestroy() { _answers.Release(); }

void PermissionController::grantPermission(OPTIONS option) {
    selectedPermission = option;
    PermissionRequester::RequestUserPermission(std::string(PERMISSION_PREFIX) + OptionName(option));
}

std::string PermissionController::getPermissionValue(int code) {
    // Accepts codes 0 to 2; -1 or 3 returns "" and leaves the previous selection untouched, since
    // the check comes before the assignment.
    if (code < static_cast<int>(OPTIONS::NONE) || code >= static_cast<int>(OPTIONS::MAX_OPTIONS)) return "";
    selectedPermission = static_cast<OPTIONS>(code);
    return OptionName(selectedPermission);
}

void PermissionController::PermissionResponseCallback(bool isPermissionGranted) {
    // With no relay on offer the answer is dropped, not kept for later.
    if (PermissionRelay* relay = Offered<PermissionRelay>()) relay->PermissionCallBack(isPermissionGranted);
}

}  // namespace game
