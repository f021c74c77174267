/*
 * Fills the hub's and the tour's function slots with lambdas that look up their target when
 * called. A missing advert helper, home view or tour then means no action or an empty
 * subscription, so registering can come before any of them exists. The achievements controller is
 * made later, when the hub runs its onInitialize list.
 */
#include "src/home/HomeHubEntries.h"

#include "src/core/seams/RewardedAds.h"
#include "src/home/AchievementController.h"
#include "src/home/DailyBonus.h"
#include "src/home/HomeMiddleSectionView.h"
#include "src/home/HomeView.h"
#include "src/home/OnBoardingView.h"

namespace game {

namespace {

// The home's video tile hears of the advert helper through the hub.
void LendRewardedAds(HubFeatures& features) {
    features.ShowOfferWall = [] {
        if (RewardedAds* ads = RewardedAds::Current()) ads->ShowBanner();
    };
    features.OnVideoWatched = [](std::function<void()> handler) {
        RewardedAds* ads = RewardedAds::Current();
        // The handler is not kept for a helper that appears later; the caller has to subscribe
        // again then.
        if (!ads) return engine::Subscription();
        // The event passes a string that the hub's handler does not take, so the wrapper drops it.
        return ads->VideoWatched.Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
    };
    features.OnOfferWallClosed = [](std::function<void()> handler) {
        RewardedAds* ads = RewardedAds::Current();
        if (!ads) return engine::Subscription();
        return ads->OfferWallRequested.Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
    };
}

// The tour's reward steps show the home's Rewards tab.
HomeMiddleSectionView* MiddleSection() {
    // Searched for on each call and not kept, so no pointer to a destroyed view is held.
    HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
    return home ? home->homeMiddleSectionView.get() : nullptr;
}

void LendMiddleSectionToTour() {
    OnBoardingView::RewardsAnimation = [] {
        if (HomeMiddleSectionView* middle = MiddleSection()) middle->RewardsAnimation();
    };
    OnBoardingView::SetStreakRewardsData = [] {
        if (HomeMiddleSectionView* middle = MiddleSection()) middle->SetStreakRewardsData();
    };
}

}  // namespace

void RegisterHomeWithHub(HubFeatures& features) {
    features.onInitialize.push_back([](GameManager&) { AchievementController::CreateOnce(); });
    DailyBonus::Register(features);
    LendRewardedAds(features);
    LendMiddleSectionToTour();
    features.NextOnBoardingStep = [] {
        if (OnBoardingView* tour = OnBoardingView::Active()) tour->NextStepButtonAction();
    };
}

}  // namespace game
