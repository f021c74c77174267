/*
 * Turns dependency statuses into fixed texts, and forwards both reading and replacing the current
 * crash and push service to one holder type, so the two calls act on the same instance.
 */
#include "engine/services/CrashPushService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInCrashPush.h"

#include <utility>

namespace engine {

using CurrentCrashPushService = CurrentInstance<CrashPushService, StandInCrashPush>;

const char* DependencyStatusName(DependencyStatus status) {
    // There is no default case, so a compiler that warns about switches can point out an
    // enumerator added later.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

CrashPushService& CrashPushService::Current() { return CurrentCrashPushService::Get(); }

void CrashPushService::SetCurrent(std::unique_ptr<CrashPushService> service) { CurrentCrashPushService::Set(std::move(service)); }

}  // namespace engine
