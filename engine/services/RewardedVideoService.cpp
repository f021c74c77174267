/*
 * Routes the process-wide rewarded-video service through CurrentInstance, with
 * StandInRewardedVideo as the default kind; whoever calls SetCurrent hands over ownership of the
 * service it passes.
 */
#include "engine/services/RewardedVideoService.h"

#include "engine/core/CurrentInstance.h"
#include "engine/services/StandInRewardedVideo.h"

#include <utility>

namespace engine {

using CurrentRewardedVideoService = CurrentInstance<RewardedVideoService, StandInRewardedVideo>;

RewardedVideoService& RewardedVideoService::Current() { return CurrentRewardedVideoService::Get(); }

void RewardedVideoService::SetCurrent(std::unique_ptr<RewardedVideoService> service) { CurrentRewardedVideoService::Set(std::move(service)); }

}  // namespace engine
