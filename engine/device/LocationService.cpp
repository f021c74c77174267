#include "engine/device/LocationService.h"

namespace engine {

LocationService& LocationService::Instance() {
    static LocationService service;
    return service;
}

void LocationService::Start() { _status = _enabledByUser ? LocationStatus::Running : LocationStatus::Failed; }

void LocationService::SetEnabledByUser(bool enabled) {
    _enabledByUser = enabled;
    if (!enabled && _status != LocationStatus::Stopped) _status = LocationStatus::Failed;
}

}  // namespace engine
