#include "engine/services/EngagementService.h"

#include "engine/services/StandInEngagement.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<EngagementService>& Holder() {
    static std::unique_ptr<EngagementService> service = std::make_unique<StandInEngagement>();
    return service;
}
}  // namespace

EngagementService& EngagementService::Current() { return *Holder(); }

void EngagementService::SetCurrent(std::unique_ptr<EngagementService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInEngagement>();
}

}  // namespace engine
