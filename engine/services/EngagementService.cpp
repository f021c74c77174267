/*
 * Forwards both reading and replacing the current engagement service to one holder type, so the
 * two calls act on the same process-wide instance.
 */
#include "engine/services/EngagementService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInEngagement.h"

#include <utility>

namespace engine {

using CurrentEngagementService = CurrentInstance<EngagementService, StandInEngagement>;

EngagementService& EngagementService::Current() { return CurrentEngagementService::Get(); }

void EngagementService::SetCurrent(std::unique_ptr<EngagementService> service) { CurrentEngagementService::Set(std::move(service)); }

}  // namespace engine
