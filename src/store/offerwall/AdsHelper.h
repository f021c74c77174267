#pragma once

#include "src/core/seams/RewardedAds.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/RewardedVideoService.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace game {

// The one bridge to the two advert services, on the hub's object for the whole run: it keeps
// which content is ready, shows the offer wall and the videos, and raises RewardedAds' events.
// Other features find it as the world's RewardedAds.
class AdsHelper : public engine::Behaviour, public RewardedAds {
public:
    static AdsHelper* Instance();

    void ConfigureOfferWall() override;
    void ConfigureVideoAds() override;
    void ShowBanner() override;
    bool ShowVideo() override;
    void ShowVideoAd();
    // Requests a video from one of the zones, each equally likely.
    void RequestVideoAd();

    // The services' events.
    void HandlePlacementRequestSuccess(const std::string& placement);
    void HandlePlacementRequestFailure(const std::string& placement);
    void HandlePlacementContentDismiss(const std::string& placement);
    void OnWatchVideoCompleted(const std::string& placement);
    void OnWatchVideoErrorHandler(const std::string& placement);
    void OnConfigurationCompleted();
    void OnRequestInterstitial(const engine::RewardedVideo& video);
    void OnRequestInterstitialFailedWithZone(const std::string& zoneId);
    void OnVideoAdCompleted(const engine::RewardedVideoReward& reward);

    std::string videoPlayPlacement = VIDEO_PLACEMENT;
    std::string offerwallPlacement = OFFER_WALL_PLACEMENT;
    std::optional<engine::RewardedVideo> Ad;
    // From the settings ("videoAdsAppId", "videoAdsZoneIds").
    std::string appID;
    std::vector<std::string> zoneIds;

    // Content requests that fail or come back empty are asked again after this wait, doubling
    // up to the last; a request with content starts again from the first.
    static constexpr float RETRY_FIRST_SECONDS = 1;
    static constexpr float RETRY_LAST_SECONDS = 60;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RequestContent(const std::string& placement);
    void RequestContentLater(const std::string& placement);
    // The "Sorry" alert; its button runs retry. Only one is shown at a time.
    void ShowSorry(const std::string& text, const std::string& button, std::function<void()> retry);

    std::array<engine::Subscription, 9> _subscriptions;
    bool _placementsCreated = false;
    bool _videoAdsConfigureSent = false;
    bool _sorryShown = false;
    // The offer wall's failure alert was shown and no content has come since.
    bool _offerWallAlertSpent = false;
    std::map<std::string, float> _retryDelay;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace game
