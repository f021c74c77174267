#include "engine/services/AnalyticsService.h"

#include "engine/services/StandInAnalytics.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<AnalyticsService>& Holder() {
    static std::unique_ptr<AnalyticsService> service = std::make_unique<StandInAnalytics>();
    return service;
}
}  // namespace

AnalyticsService& AnalyticsService::Current() { return *Holder(); }

void AnalyticsService::SetCurrent(std::unique_ptr<AnalyticsService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInAnalytics>();
}

}  // namespace engine
