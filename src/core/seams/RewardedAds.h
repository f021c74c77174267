#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game {

// The advert bridge as screens of any feature reach it (the home's video tile, the store's
// earn-coins panel). The store's AdsHelper offers it from the hub's object for the whole run;
// absent before that.
class RewardedAds {
public:
    // The placement names of the offer-wall service.
    static constexpr char VIDEO_PLACEMENT[] = "store_video_unit";
    static constexpr char OFFER_WALL_PLACEMENT[] = "Store";

    // Once the user record has arrived; the placements and the configuration are made only once.
    virtual void ConfigureOfferWall() = 0;
    virtual void ConfigureVideoAds() = 0;
    // Opens the offer wall, or says it is not there.
    virtual void ShowBanner() = 0;
    // Plays a rewarded video: true when the rewarded-video service's one plays (or none could).
    virtual bool ShowVideo() = 0;

    // A video was watched to the end: the offer-wall placement's name, or "" for the
    // rewarded-video service.
    engine::Event<std::string> VideoWatched;
    // The offer-wall video failed (its placement's name).
    engine::Event<std::string> VideoWatchedFailed;
    // The user closed the offer wall (its placement's name): the balances may have changed.
    engine::Event<std::string> OfferWallRequested;

    bool isOfferWallVideoAvailable = false;
    bool isVideoAdAvailable = false;
    bool isOfferWallAvailable = false;
    bool isVideoAdsConfigured = false;

protected:
    RewardedAds() = default;
    ~RewardedAds() = default;
};

}  // namespace game
