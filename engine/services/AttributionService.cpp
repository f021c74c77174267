/*
 * Forwards both reading and replacing the current attribution service to one holder type, so the
 * two calls act on the same process-wide instance.
 */
#include "engine/services/AttributionService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInAttribution.h"

#include <utility>

namespace engine {

using CurrentAttributionService = CurrentInstance<AttributionService, StandInAttribution>;

AttributionService& AttributionService::Current() { return CurrentAttributionService::Get(); }

void AttributionService::SetCurrent(std::unique_ptr<AttributionService> service) { CurrentAttributionService::Set(std::move(service)); }

}  // namespace engine
