#include "engine/services/CrashPushService.h"

#include "engine/services/StandInCrashPush.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<CrashPushService>& Holder() {
    static std::unique_ptr<CrashPushService> service = std::make_unique<StandInCrashPush>();
    return service;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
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
    return "UnavailableOther";
}

CrashPushService& CrashPushService::Current() { return *Holder(); }

void CrashPushService::SetCurrent(std::unique_ptr<CrashPushService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInCrashPush>();
}

}  // namespace engine
