/*
 * Keeps the process's current offer wall in CurrentInstance, with StandInOfferWall as the default
 * kind; SetCurrent takes over ownership of the service passed in.
 */
#include "engine/services/OfferWallService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInOfferWall.h"

#include <utility>

namespace engine {

using CurrentOfferWallService = CurrentInstance<OfferWallService, StandInOfferWall>;

OfferWallService& OfferWallService::Current() { return CurrentOfferWallService::Get(); }

void OfferWallService::SetCurrent(std::unique_ptr<OfferWallService> service) { CurrentOfferWallService::Set(std::move(service)); }

}  // namespace engine
