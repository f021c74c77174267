#include "engine/services/AttributionService.h"

#include "engine/services/StandInAttribution.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<AttributionService>& Holder() {
    static std::unique_ptr<AttributionService> service = std::make_unique<StandInAttribution>();
    return service;
}
}  // namespace

AttributionService& AttributionService::Current() { return *Holder(); }

void AttributionService::SetCurrent(std::unique_ptr<AttributionService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInAttribution>();
}

}  // namespace engine
