/*
 * Runs the video tile's look and the claim of the coins behind it. The two advert events bring up
 * the claim button; pressing it starts a chain of a wait, a fresh user record, a claim request and
 * finally an update of the local score and record. Each stage begins in the callback of the one
 * before, so the spinner has to be stopped on every way out of the chain.
 */
#include "src/home/middle/HomeWatchVideoHandler.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/seams/RewardedAds.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/home/middle/HomeMiddleSectionPulse.h"
#include "src/home/middle/HomeMiddleSectionText.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/net/APIHandler.h"
#include "src/ui/art/Art.h"
#include "src/home/HomeAPI.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

// What the two balances give together; 0 when neither is above 0.
int Claimable(const UserDetailsResponseModel& user) {
    // One balance above 0 is enough to get the sum: 30 and 0 give 30. With 30 and -40 the result
    // is -10, which OnUserRecord treats as nothing to claim.
    if (user.video_ad_coins <= 0 && user.score.offer_wall_coins <= 0) return 0;
    return user.video_ad_coins + user.score.offer_wall_coins;
}

}  // namespace

void HomeWatchVideoHandler::Listen() {
    RewardedAds* ads = Offered<RewardedAds>();
    if (!ads) return;
    // Both handlers hold a plain this, so OnDestroy must release the subscriptions before the tile
    // goes away.
    _videoWatched = ads->VideoWatched.Subscribe([this](const std::string&) { OnVideoWatched(); });
    _offerWallClosed = ads->OfferWallRequested.Subscribe([this](const std::string&) { OnOfferWallClosed(); });
}

void HomeWatchVideoHandler::OnDestroy() {
    _videoWatched.Release();
    _offerWallClosed.Release();
}

void HomeWatchVideoHandler::OnVideoWatched() {
    if (claimObject) claimObject->gameObject().SetActive(true);
}

void HomeWatchVideoHandler::OnOfferWallClosed() {
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!user) return;
    // Goes by the user record already held; nothing is fetched until a claim.
    if (user->video_ad_coins <= 0 && user->score.offer_wall_coins <= 0) return ShowOfferWallLook();
    if (claimObject) claimObject->gameObject().SetActive(true);
    SetTileText(FREE_COINS_TEXT);
    SetCanClaim(true);
}

void HomeWatchVideoHandler::ShowOfferWallLook() {
    if (claimObject) claimObject->gameObject().SetActive(false);
    if (watchVideoImage) watchVideoImage->SetArt(art::Coin());
    SetTileText(OFFER_WALL_TEXT);
}

void HomeWatchVideoHandler::ShowBanner() {
    if (RewardedAds* ads = Offered<RewardedAds>()) ads->ShowBanner();
}

void HomeWatchVideoHandler::ShowVideo() {
    if (GameServices::Current().OnboardingFinished()) ShowBanner();
}

void HomeWatchVideoHandler::ClaimOfferWallCoins() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Hides the claim button at once, so it cannot be pressed again during the wait. The spinner
    // started below keeps running until ClaimRewards or OnUserRecord stops it.
    ShowOfferWallLook();
    PulseRewardTile(transform());
    Spinner::Current().StartOnTop();
    engine::Invoke(*this, "ClaimRewards", CLAIM_WAIT, [this] { ClaimRewards(); });
}

void HomeWatchVideoHandler::ClaimRewards() {
    DataHandler* data = GameServices::Current().data();
    if (!data) return Spinner::Current().Stop();
    // If the tile is gone when the record arrives, OnUserRecord cannot run, so the callback stops
    // the spinner itself.
    data->GetUpdatedUserDetails(true, [self = engine::Ref<HomeWatchVideoHandler>(this)](
                                          std::optional<UserDetailsResponseModel> user) {
        if (self) return self->OnUserRecord(std::move(user));
        Spinner::Current().Stop();
    });
}

void HomeWatchVideoHandler::OnUserRecord(std::optional<UserDetailsResponseModel> user) {
    Spinner::Current().Stop();
    if (!user) return;
    // The amount comes from the record just fetched, not from the one that made the button appear.
    const int amount = Claimable(*user);
    if (amount <= 0) {
        if (claimObject) claimObject->gameObject().SetActive(false);
        if (AlertViewController* alerts = PopUps::Current().Alerts())
            alerts->CreateAlert("Message", NO_REWARDS_TEXT, AlertType::Information, {"OK"}, nullptr);
        return;
    }
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    // The lambda keeps its own copy of the record and is mutable because the reply's score is
    // moved into that copy, and the copy into the store.
    HomeAPI(api).ClaimOfferWallCurrency([self = engine::Ref<HomeWatchVideoHandler>(this), amount, record = *user](
                                    bool ok, std::optional<Score> score) mutable {
        Spinner::Current().Stop();
        if (!ok || !score) return;
        if (self) self->SetCanClaim(false);
        DataHandler* data = GameServices::Current().data();
        if (!data) return;
        data->AddLocalUserScore(CommonRewardType::Coins, amount, "Ads", false);
        // Comes after the local addition, so the stored record ends with the score from the reply.
        record.score = std::move(*score);
        data->userDataModel = std::move(record);
    });
}

void HomeWatchVideoHandler::SetTileText(const std::string& text) {
    if (watchVideoText) watchVideoText->SetText(FitRichTextSizes(text, textScale));
}

// Keeps the tile's flag and the section's CanClaimRewards in step; set canClaim only through here.
void HomeWatchVideoHandler::SetCanClaim(bool value) {
    canClaim = value;
    if (middleSectionView) middleSectionView->CanClaimRewards = value;
}

}  // namespace game
