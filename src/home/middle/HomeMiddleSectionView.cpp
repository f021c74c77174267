/*
 * Switches the middle of the home screen between its two panels and plays the entrance of the
 * reward tiles. isSameTab, true while the Rewards panel shows, decides whether a switch does
 * anything. Leaving for Activities puts the tiles back at their hidden start, from which the next
 * RewardsAnimation and then ShowTiles bring them in. While the tour runs, a tab answers only at
 * its own step and also moves the tour on.
 */
#include "src/home/middle/HomeMiddleSectionView.h"
#include "src/home/onboarding/OnBoardingView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/seams/HomeServices.h"

#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/home/screen/HomeModulesController.h"
#include "src/home/screen/HomeView.h"
#include "src/home/middle/HomeWatchVideoHandler.h"
#include "src/home/daily/RewardData.h"

#include "engine/anim/Tweens.h"

namespace game {

namespace {

// Both numbers must agree with the steps RegisterTourTargets gives the two tabs, or the tab the
// hand points at would ignore its tap.
constexpr int REWARDS_TOUR_STEP = 2;
constexpr int ACTIVITIES_TOUR_STEP = 5;
constexpr float TILE_START_SCALE = 0.5f;
constexpr float SLANT_SCALE = 1.1f;
constexpr float STREAK_HIDDEN_X = 1500;
constexpr float STREAK_OVERSHOOT_X = -30;

// The tour's step while it runs; nothing once it is over or without a user record.
std::optional<int> TourStep() {
    // A record whose on_boarding_v2 is not 0 counts as a finished tour, so the tabs then work
    // without a step check.
    const UserDetailsResponseModel* user = GameServices::Current().user();
    if (!user || user->on_boarding_v2 != 0) return std::nullopt;
    return user->on_boarding_step_count_v2;
}

// Running tweens are killed before the values are set, as a tween still under way would go on
// moving the tile away from them.
void Place(const engine::Ref<engine::RectTransform>& tile, engine::Vector2 at, float scale, bool shown) {
    if (!tile) return;
    engine::Tweens::Kill(*tile);
    tile->SetAnchoredPosition(at);
    tile->SetLocalScale({scale, scale, 1});
    tile->gameObject().SetActive(shown);
}

// Moves and scales the tile together; then runs (may be empty) when the move ends.
void Settle(engine::RectTransform& tile, engine::Vector2 to, float scale, float duration,
            std::function<void()> then = {}) {
    // ResetRewardTiles leaves the tiles inactive, so each is turned on as its entrance begins.
    tile.gameObject().SetActive(true);
    engine::Tweens::Scale(tile, {scale, scale, 1}, duration);
    auto move = engine::Tweens::MoveAnchored(tile, to, duration);
    if (then) move.OnComplete(std::move(then));
}

}  // namespace

void HomeMiddleSectionView::Start() {
    if (rewardData) rewardData->Listen();
    if (watchVideo) watchVideo->Listen();
    RegisterTourTargets();
}

void HomeMiddleSectionView::OnActivitiesTab() {
    const std::optional<int> step = TourStep();
    // At tour step 5 with Rewards showing the tap goes through; at step 3 it is dropped. isSameTab
    // starts false, so this also does nothing until Rewards has been shown once.
    if ((step && *step != ACTIVITIES_TOUR_STEP) || !isSameTab) return;
    if (step) OnBoardingView::NextStep();
    GameServices::Current().PlaySound(ESoundEffect::activity_rewards_tab);
    AnalyticsManager::FireActivity("HomeActivties");
    isSameTab = false;
    if (activityTrans) MoveHighlightUnder(*activityTrans);
    ResetRewardTiles();
    // The negative x scale mirrors the marker for the other side; SetMarker keeps its height.
    SetMarker(activitiesTabPos, -1);
    if (activityPanel) activityPanel->SetActive(true);
    if (rewardsPanel) rewardsPanel->SetActive(false);
    if (homeView && homeView->homeModulesControllerObj) homeView->homeModulesControllerObj->UnlockActivities();
}

void HomeMiddleSectionView::OnRewardsTab() {
    const std::optional<int> step = TourStep();
    if (step && *step != REWARDS_TOUR_STEP) return;
    // The tour moves on even when the Rewards tab already shows, since the isSameTab check comes
    // later, inside RewardsAnimation.
    if (step) OnBoardingView::NextStep();
    RewardsAnimation();
    AnalyticsManager::FireActivity("HomeRewards");
}

void HomeMiddleSectionView::RewardsAnimation() {
    if (isSameTab) return;
    GameServices::Current().PlaySound(ESoundEffect::activity_rewards_tab);
    isSameTab = true;
    if (rewardTrans) MoveHighlightUnder(*rewardTrans);
    if (activityPanel) activityPanel->SetActive(false);
    if (rewardsPanel) rewardsPanel->SetActive(true);
    if (dailycoinsTrans) {
        // The coins tile enters in two moves: from (-200, 167) at scale 0.5 to (-274, 167) at 1.1
        // here, then to (-320, 167) at 1 in ShowTiles. The section may be gone when the first move
        // ends, so the callback tests its Ref.
        Settle(*dailycoinsTrans, dailyCoinsSlantTargetPos, SLANT_SCALE, tweenDelay,
               [self = engine::Ref<HomeMiddleSectionView>(this)] {
                   if (self) self->ShowTiles();
               });
    } else {
        ShowTiles();
    }
    SetMarker(rewardsTabPos, 1);
}

// Coins, streak strip and video tile start together; the free pack waits for the video's move to
// end. With the default tweenDelay of 0.2 and all tiles present, this runs 0.2 s after the tap and
// the free pack starts at 0.4 s.
void HomeMiddleSectionView::ShowTiles() {
    if (dailycoinsTrans) Settle(*dailycoinsTrans, dailrCoinsSettleDownPos, 1, tweenDelay);
    if (streakRewardTrans) {
        engine::RectTransform& strip = *streakRewardTrans;
        const float y = strip.anchoredPosition().y;
        engine::Ref<engine::RectTransform> target(&strip);
        const float duration = tweenDelay;
        // The strip slides from x 1500 past its place to -30, then back to 0, at an unchanged
        // height.
        engine::Tweens::MoveAnchored(strip, {STREAK_OVERSHOOT_X, y}, duration).OnComplete([target, y, duration] {
            if (target) engine::Tweens::MoveAnchored(*target, {0, y}, duration);
        });
    }
    auto showFreePack = [self = engine::Ref<HomeMiddleSectionView>(this)] {
        if (self && self->freePackTrans) Settle(*self->freePackTrans, self->freePackSettleDownPos, 1, self->tweenDelay);
    };
    if (watchVideoTrans) {
        Settle(*watchVideoTrans, watchVideoSettleDownPos, 1, tweenDelay, showFreePack);
    } else {
        showFreePack();
    }
}

void HomeMiddleSectionView::ResetRewardTiles() {
    Place(dailycoinsTrans, {-200, 167}, TILE_START_SCALE, false);
    Place(freePackTrans, {398, 167}, TILE_START_SCALE, false);
    Place(watchVideoTrans, {100, 167}, TILE_START_SCALE, false);
    // Unlike the tiles, the strip stays active and is only moved aside to x 1500.
    if (streakRewardTrans) {
        engine::Tweens::Kill(*streakRewardTrans);
        streakRewardTrans->SetAnchoredPosition({STREAK_HIDDEN_X, streakRewardTrans->anchoredPosition().y});
    }
}

void HomeMiddleSectionView::MoveHighlightUnder(engine::RectTransform& button) {
    if (!activeTrans) return;
    engine::GameObject& highlight = activeTrans->gameObject();
    // The new parent comes first because the anchored position and scale set below are relative to
    // it.
    highlight.SetParent(&button.gameObject());
    highlight.SetAsFirstSibling();
    activeTrans->SetAnchoredPosition({0, 0});
    activeTrans->SetLocalScale({1, 1, 1});
}

void HomeMiddleSectionView::SetMarker(engine::Vector2 position, float xScale) {
    if (!tabSelectedTrans) return;
    tabSelectedTrans->SetAnchoredPosition(position);
    const engine::Vector3 scale = tabSelectedTrans->localScale();
    tabSelectedTrans->SetLocalScale({xScale, scale.y, scale.z});
}

void HomeMiddleSectionView::SetFreePackTimer(HomeView& home) {
    homeView = &home;
    FreePackTile* tile = Offered<FreePackTile>();
    // The tile is created once; a later call keeps it and only sets its timer again.
    if (!packTimerHandler && tile && freePackTrans) packTimerHandler = tile->CreateFreePackTile(freePackTrans->gameObject());
    // Registers the targets again because the call in Start skips the free-pack step when the tile
    // does not exist yet.
    RegisterTourTargets();
    if (!packTimerHandler || !tile) return;
    const engine::Ref<HomeMiddleSectionView> self(this);
    const engine::Ref<HomeView> screen(&home);
    FreePackTileHost host;
    host.SetCanClaimRewards = [self](bool value) {
        if (self) self->CanClaimRewards = value;
    };
    host.HideBannersAndDeal = [screen] {
        if (!screen) return;
        if (screen->bannerAdsPanel) screen->bannerAdsPanel->SetActive(false);
        if (screen->dealItem) screen->dealItem->SetActive(false);
    };
    host.ShowBannersAndDeal = [screen] {
        if (!screen) return;
        // Only a home without a banner panel turns the deal on here; with one, EnableBannerAds is
        // called instead.
        if (screen->bannerAdsPanel) screen->EnableBannerAds();
        else if (screen->dealItem) screen->dealItem->SetActive(true);
    };
    host.UpdateUserDetails = [screen] {
        if (screen) screen->UpdateUserDetails(GameServices::Current().user());
    };
    tile->SetFreePackTimer(*packTimerHandler, std::move(host));
}

}  // namespace game
