/*
 * Forwards both reading and replacing the current analytics service to one holder type, so the two
 * calls act on the same process-wide instance.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInAnalytics.h"

#include <utility>

namespace engine {

using CurrentAnalyticsService = CurrentInstance<AnalyticsService, StandInAnalytics>;

AnalyticsService& AnalyticsService::Current() { return CurrentAnalyticsService::Get(); }

void AnalyticsService::SetCurrent(std::unique_ptr<AnalyticsService> service) { CurrentAnalyticsService::Set(std::move(service)); }

}  // namespace engine
