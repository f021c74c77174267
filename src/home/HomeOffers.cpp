/*
 * Offers the home's daily bonus, banners and offer-wall claim to the feature registry as thin
 * adapters, so a user of the registry needs only the service interfaces. OfferHome also fills the
 * tour's two slots for the Rewards tab. The achievements controller is made apart from that, in
 * AttachHomeToHub.
 */
#include "src/home/HomeOffers.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/home/achievements/AchievementController.h"
#include "src/home/daily/DailyBonus.h"
#include "src/home/HomeAPI.h"
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/screen/HomeView.h"
#include "src/home/onboarding/OnBoardingView.h"

namespace game {

namespace {

class HomeDailyBonus final : public DailyBonusService {
public:
    void CallDailyBonusRemainingTimeAPI() override { DailyBonus::CallDailyBonusRemainingTimeAPI(); }
    void CallDailyBonusUpdateAPI(std::function<void(const DailyRewardsStatus&)> callback) override {
        DailyBonus::CallDailyBonusUpdateAPI(std::move(callback));
    }
    void SetHomeVIPItem() override { DailyBonus::SetHomeVIPItem(); }
};

class HomeScreenBanners final : public HomeBanners {
public:
    void ShowHomeBanners() override {
        HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
        if (!home) return;
        // Either part may be unset, so each is tested and switched on by itself.
        if (home->bannerAdsPanel) home->bannerAdsPanel->SetActive(true);
        if (home->dealItem) home->dealItem->SetActive(true);
    }
    void NextOnBoardingStep() override { OnBoardingView::NextStep(); }
};

class HomeOfferWallCurrency final : public OfferWallCurrency {
public:
    void ClaimOfferWallCurrency(std::function<void(bool ok, std::optional<Score> score)> done) override {
        APIHandler* api = GameServices::Current().api();
        // Without an API handler done runs at once, before this method returns.
        if (!api) return done(false, std::nullopt);
        // This HomeAPI is a temporary that is gone after this statement, while the reply may come
        // later. That works because the method's reply handlers capture only the callback and not
        // the HomeAPI; a handler that captured this would dangle.
        HomeAPI(api).ClaimOfferWallCurrency(std::move(done));
    }
};

HomeMiddleSectionView* MiddleSection() {
    HomeView* home = engine::GameObject::FindObjectOfType<HomeView>();
    return home ? home->homeMiddleSectionView.get() : nullptr;
}

// The tour's reward steps show the home's Rewards tab; its second step loads the login streak.
void LendMiddleSectionToTour() {
    // The view is looked up when the tour calls, so the slots can be filled before the home
    // exists.
    OnBoardingView::RewardsAnimation = [] {
        if (HomeMiddleSectionView* middle = MiddleSection()) middle->RewardsAnimation();
    };
    OnBoardingView::SetStreakRewardsData = [] {
        if (HomeMiddleSectionView* middle = MiddleSection()) middle->SetStreakRewardsData();
    };
}

}  // namespace

void OfferHome(FeatureRegistry& registry) {
    // Static because the registry is handed the objects themselves: they live on after this call,
    // where plain locals would be destroyed. A second call would offer the same three objects
    // again.
    static HomeDailyBonus dailyBonus;
    static HomeScreenBanners banners;
    static HomeOfferWallCurrency offerWall;
    registry.Offer<DailyBonusService>(dailyBonus, "home");
    registry.Offer<HomeBanners>(banners, "home");
    registry.Offer<OfferWallCurrency>(offerWall, "home");
    LendMiddleSectionToTour();
}

// A repeated call keeps the controller that is already there.
void AttachHomeToHub() { AchievementController::CreateOnce(); }

}  // namespace game
