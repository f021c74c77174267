#pragma once

#include "engine/services/RewardedVideoService.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The rewarded-video service in process: records its configuration, requests and shows, and
// raises its events when a test (or the app's stand-in run) tells it to.
class StandInRewardedVideo : public RewardedVideoService {
public:
    void Configure(const RewardedVideoOptions& options) override { _configurations.push_back(options); }
    void RequestVideo(const std::string& zoneId) override { _requests.push_back(zoneId); }
    void ShowVideo(const RewardedVideo& video) override { _shown.push_back(video); }

    void CompleteConfiguration() { OnConfigurationCompleted.Raise(); }
    void Load(const RewardedVideo& video) { OnVideoLoaded.Raise(video); }
    void FailZone(const std::string& zoneId) { OnRequestFailed.Raise(zoneId); }
    void Grant(const RewardedVideoReward& reward) { OnRewardGranted.Raise(reward); }

    const std::vector<RewardedVideoOptions>& Configurations() const { return _configurations; }
    // The zone of every video request, in order.
    const std::vector<std::string>& Requests() const { return _requests; }
    const std::vector<RewardedVideo>& Shown() const { return _shown; }

private:
    std::vector<RewardedVideoOptions> _configurations;
    std::vector<std::string> _requests;
    std::vector<RewardedVideo> _shown;
};

}  // namespace engine
