#include "engine/services/RewardedVideoService.h"

#include "engine/services/StandInRewardedVideo.h"

#include <utility>

namespace engine {

namespace {
std::unique_ptr<RewardedVideoService>& Holder() {
    static std::unique_ptr<RewardedVideoService> service = std::make_unique<StandInRewardedVideo>();
    return service;
}
}  // namespace

RewardedVideoService& RewardedVideoService::Current() { return *Holder(); }

void RewardedVideoService::SetCurrent(std::unique_ptr<RewardedVideoService> service) {
    Holder() = service ? std::move(service) : std::make_unique<StandInRewardedVideo>();
}

}  // namespace engine
