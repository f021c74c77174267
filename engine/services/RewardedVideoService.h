#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// How the rewarded-video service is set up once per run; the application id is a setting.
struct RewardedVideoOptions {
    std::string appId;
    std::string userId;
    bool portrait = true;
    std::vector<std::string> zoneIds;
};

// A full-screen video the service has loaded for a zone.
struct RewardedVideo {
    std::string id;
    std::string zoneId;
};

// The end of a shown video: success says whether the user watched it to the end.
struct RewardedVideoReward {
    std::string zoneId;
    bool success = false;
    int amount = 0;
};

// The hosted rewarded-video service: configure, request a video for a zone, show it. Answers
// arrive as events. The process has one current service, an in-process stand-in until another is set.
class RewardedVideoService {
public:
    RewardedVideoService() = default;
    virtual ~RewardedVideoService() = default;
    RewardedVideoService(const RewardedVideoService&) = delete;
    RewardedVideoService& operator=(const RewardedVideoService&) = delete;

    static RewardedVideoService& Current();
    // Setting null restores a fresh stand-in.
    static void SetCurrent(std::unique_ptr<RewardedVideoService> service);

    virtual void Configure(const RewardedVideoOptions& options) = 0;
    virtual void RequestVideo(const std::string& zoneId) = 0;
    virtual void ShowVideo(const RewardedVideo& video) = 0;

    Event<> OnConfigurationCompleted;
    Event<RewardedVideo> OnVideoLoaded;
    Event<std::string> OnRequestFailed;
    Event<RewardedVideoReward> OnRewardGranted;
};

}  // namespace engine
