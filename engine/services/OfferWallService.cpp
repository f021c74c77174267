#include "engine/services/OfferWallService.h"

#include "engine/services/StandInOfferWall.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<OfferWallService>& Holder() {
    static std::unique_ptr<OfferWallService> service = std::make_unique<StandInOfferWall>();
    return service;
}
}  // namespace

OfferWallService& OfferWallService::Current() { return *Holder(); }

void OfferWallService::SetCurrent(std::unique_ptr<OfferWallService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInOfferWall>();
}

}  // namespace engine
