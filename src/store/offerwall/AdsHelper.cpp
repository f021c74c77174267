/*
 * Connects the game to an offer wall service and a rewarded video service. Awake reads the
 * settings and subscribes to both; the two Configure methods then start the first requests. The
 * services' events set the availability flags and the held video, which ShowBanner and ShowVideo
 * read to choose between showing content and a "Sorry" alert. Showing content also requests its
 * replacement, and failed offer wall requests are repeated with growing waits.
 */
#include "src/store/offerwall/AdsHelper.h"
#include "src/base/FeatureRegistry.h"

#include "src/base/AppConfig.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"

#include "engine/services/AttributionService.h"
#include "engine/services/OfferWallService.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <sstream>

namespace game {

namespace {

constexpr char NO_OFFER_WALL_TEXT[] = "Content is currently unavailable. Please try again later";
constexpr char NO_VIDEO_TEXT[] = "Videos are not available at this moment. Please try again later";

std::string UserId() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    return user ? user->user_id : std::string();
}

// Empty parts are dropped, so "a,,b" gives a and b, and an empty text gives an empty list. Spaces
// are kept as part of an item.
std::vector<std::string> CommaList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

}  // namespace

// Null when the RewardedAds on offer is not an AdsHelper.
AdsHelper* AdsHelper::Instance() { return dynamic_cast<AdsHelper*>(Offered<RewardedAds>()); }

void AdsHelper::Awake() {
    FeatureRegistry::Current().Offer<RewardedAds>(*this, "store");
    if (const AppConfig* config = AppConfig::Instance()) {
        appID = config->videoAdsAppId;
        zoneIds = CommaList(config->videoAdsZoneIds);
    }
    engine::OfferWallService& wall = engine::OfferWallService::Current();
    engine::RewardedVideoService& video = engine::RewardedVideoService::Current();
    _subscriptions[0] = wall.OnRequestSuccess.Subscribe([this](const std::string& p) { HandlePlacementRequestSuccess(p); });
    _subscriptions[1] = wall.OnRequestFailure.Subscribe([this](const std::string& p, const std::string&) {
        HandlePlacementRequestFailure(p);
    });
    _subscriptions[2] = wall.OnContentDismiss.Subscribe([this](const std::string& p) { HandlePlacementContentDismiss(p); });
    _subscriptions[3] = wall.OnVideoComplete.Subscribe([this](const std::string& p) { OnWatchVideoCompleted(p); });
    _subscriptions[4] = wall.OnVideoError.Subscribe([this](const std::string& p) { OnWatchVideoErrorHandler(p); });
    _subscriptions[5] = video.OnConfigurationCompleted.Subscribe([this] { OnConfigurationCompleted(); });
    _subscriptions[6] = video.OnVideoLoaded.Subscribe([this](const engine::RewardedVideo& v) { OnRequestInterstitial(v); });
    _subscriptions[7] = video.OnRequestFailed.Subscribe([this](const std::string& z) { OnRequestInterstitialFailedWithZone(z); });
    _subscriptions[8] = video.OnRewardGranted.Subscribe([this](const engine::RewardedVideoReward& r) { OnVideoAdCompleted(r); });
    // Connecting comes after the subscriptions, so that the events it brings about find their
    // handlers in place.
    wall.Connect();
}

void AdsHelper::OnDestroy() {
    // The handlers capture a plain this, so they must be released before the object goes.
    for (engine::Subscription& subscription : _subscriptions) subscription.Release();
    FeatureRegistry::Current().Withdraw<RewardedAds>(*this);
}

void AdsHelper::ConfigureOfferWall() {
    engine::OfferWallService& wall = engine::OfferWallService::Current();
    // Placements are created and first requested once, but the user id is passed on at every call,
    // so a later call can bring a changed user.
    if (!_placementsCreated) {
        _placementsCreated = true;
        wall.CreatePlacement(videoPlayPlacement);
        RequestContent(videoPlayPlacement);
        wall.CreatePlacement(offerwallPlacement);
        RequestContent(offerwallPlacement);
    }
    wall.SetUserId(UserId());
}

void AdsHelper::ConfigureVideoAds() {
    // Once per run, also while the first configuration is still under way.
    if (isVideoAdsConfigured || _videoAdsConfigureSent) return;
    _videoAdsConfigureSent = true;
    // appID and zoneIds are filled in Awake, which must have run. The first video is requested
    // from OnConfigurationCompleted, not here.
    engine::RewardedVideoService::Current().Configure({appID, UserId(), true, zoneIds});
}

void AdsHelper::ShowBanner() {
    if (!isOfferWallAvailable) {
        _offerWallAlertSpent = false;  // the user asked: say it again
        return ShowSorry(NO_OFFER_WALL_TEXT, "OK", [this] { RequestContent(offerwallPlacement); });
    }
    engine::OfferWallService::Current().ShowContent(offerwallPlacement);
    RequestContent(offerwallPlacement);
    isOfferWallAvailable = false;
    AnalyticsManager::FireAnalyticsEvent("Ads", {{"Source", "Offerwall"}});
}

// The rewarded video service comes first, the offer wall's video placement second, and the alert
// last. The result is false only when the offer wall's video is shown; it is true for the alert
// too.
bool AdsHelper::ShowVideo() {
    if (isVideoAdAvailable) {
        ShowVideoAd();
        RequestVideoAd();
        isVideoAdAvailable = false;
        AnalyticsManager::FireAnalyticsEvent("Ads", {{"Source", "Video"}});
        return true;
    }
    if (isOfferWallVideoAvailable) {
        // Cleared before the new request, so a success that answers it can set the flag again.
        isOfferWallVideoAvailable = false;
        engine::OfferWallService::Current().ShowContent(videoPlayPlacement);
        RequestContent(videoPlayPlacement);
        engine::AttributionService::Current().TrackEvent("offerwall_video", {{"value", "shown"}});
        AnalyticsManager::FireAnalyticsEvent("Ads", {{"Source", "Video"}});
        return false;
    }
    ShowSorry(NO_VIDEO_TEXT, "Ok", [this] {
        RequestContent(videoPlayPlacement);
        RequestVideoAd();
    });
    return true;
}

void AdsHelper::ShowVideoAd() {
    if (Ad) engine::RewardedVideoService::Current().ShowVideo(*Ad);
}

void AdsHelper::RequestVideoAd() {
    // Without this check size() - 1 would wrap round to a huge upper bound. Both bounds are
    // included: three zones give an index from 0 to 2.
    if (zoneIds.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, zoneIds.size() - 1);
    engine::RewardedVideoService::Current().RequestVideo(zoneIds[pick(_random)]);
}

void AdsHelper::HandlePlacementRequestSuccess(const std::string& placement) {
    // A request can succeed and still bring no content; it is then repeated later like a failed
    // one.
    if (!engine::OfferWallService::Current().IsContentAvailable(placement)) return RequestContentLater(placement);
    // Forgets the grown wait, so the next failure starts again from RETRY_FIRST_SECONDS.
    _retryDelay.erase(placement);
    if (placement == offerwallPlacement) {
        isOfferWallAvailable = true;
        _offerWallAlertSpent = false;
    } else {
        isOfferWallVideoAvailable = true;
    }
}

// A failed video placement is retried without a word to the user. For the offer wall the first
// failure shows an alert whose button starts the retry, and further ones wait and retry quietly
// until content arrives or ShowBanner is called without any.
void AdsHelper::HandlePlacementRequestFailure(const std::string& placement) {
    if (placement != offerwallPlacement) {
        isOfferWallVideoAvailable = false;
        return RequestContentLater(placement);
    }
    isOfferWallAvailable = false;
    // One alert for a run of failures: the retry its button starts fails quietly and backs off.
    if (_offerWallAlertSpent) return RequestContentLater(placement);
    _offerWallAlertSpent = true;
    ShowSorry(NO_OFFER_WALL_TEXT, "OK", [this] { RequestContent(offerwallPlacement); });
}

void AdsHelper::HandlePlacementContentDismiss(const std::string& placement) {
    // Only closing the offer wall raises OfferWallRequested; ShowVideo has already requested the
    // next video content when it showed the last.
    if (placement != offerwallPlacement) return;
    RequestContent(placement);
    OfferWallRequested.Raise(placement);
}

void AdsHelper::OnWatchVideoCompleted(const std::string& placement) { VideoWatched.Raise(placement); }

void AdsHelper::OnWatchVideoErrorHandler(const std::string& placement) { VideoWatchedFailed.Raise(placement); }

void AdsHelper::OnConfigurationCompleted() {
    isVideoAdsConfigured = true;
    RequestVideoAd();
}

void AdsHelper::OnRequestInterstitial(const engine::RewardedVideo& video) {
    Ad = video;
    isVideoAdAvailable = true;
}

void AdsHelper::OnRequestInterstitialFailedWithZone(const std::string&) {
    // The held video is dropped together with the flag, so ShowVideoAd has nothing old to play.
    Ad.reset();
    isVideoAdAvailable = false;
}

void AdsHelper::OnVideoAdCompleted(const engine::RewardedVideoReward& reward) {
    // A video closed early grants nothing.
    if (reward.success) VideoWatched.Raise("");
}

void AdsHelper::RequestContent(const std::string& placement) {
    // An immediate request takes the place of a waiting retry, which would otherwise ask a second
    // time.
    engine::CancelInvoke(*this, "Retry" + placement);
    engine::OfferWallService::Current().RequestContent(placement);
}

void AdsHelper::RequestContentLater(const std::string& placement) {
    const std::string name = "Retry" + placement;
    // A retry already waiting is kept, and the wait does not grow for the repeated call.
    if (engine::IsInvoking(*this, name)) return;
    // try_emplace stores the first wait only if the placement has none yet. In a run of failures
    // the waits are 1, 2, 4, 8, 16, 32 and then 60 seconds, since 64 is cut to the last.
    float& next = _retryDelay.try_emplace(placement, RETRY_FIRST_SECONDS).first->second;
    const float delay = next;
    next = std::min(next * 2, RETRY_LAST_SECONDS);
    engine::Invoke(*this, name, delay, [this, placement] { engine::OfferWallService::Current().RequestContent(placement); });
}

void AdsHelper::ShowSorry(const std::string& text, const std::string& button, std::function<void()> retry) {
    AlertViewController* alerts = PopUps::Current().Alerts();
    // A queue emptied by a log-out drops the dialog without its callback.
    if (!alerts || (_sorryShown && alerts->GetAlertQueueCount() > 0)) return;
    _sorryShown = true;
    alerts->CreateAlert("Sorry", text, AlertType::Information, {button},
                        [self = engine::Ref<AdsHelper>(this), retry = std::move(retry)](bool) {
                            if (!self) return;
                            // Cleared before retry runs, so a failure that comes straight back can
                            // show a new alert. The dialog's answer is ignored: retry runs
                            // whichever it was.
                            self->_sorryShown = false;
                            retry();
                        });
}

}  // namespace game
