/*
 * Runs the home screen's launch: a sound, two timed steps, and either a deal tile or the banner
 * strip. The deal reply picks between the two, and at launch both are built hidden. HelmetStep
 * then reveals the banners and EndStep the tile, unless a sub screen is open. When the last sub
 * screen closes, OnRemoveLastSubView shows whichever exists and refreshes the user and the wheel
 * data.
 */
#include "src/home/screen/HomeView.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/services/PopUps.h"

#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/UIManager.h"
#include "src/home/screen/HomeBannersView.h"
#include "src/home/screen/HomeDealGate.h"

#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

bool SubScreenOpen() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->GetSubViewCount() > 0;
}

}  // namespace

void HomeView::LaunchSequence() {
    GameServices::Current().PlaySound(ESoundEffect::home_launch);
    // HelmetStep itself schedules EndStep, so the end step comes HELMET_STEP_DELAY plus
    // END_STEP_DELAY after this point. The deal request runs alongside and does not hold the steps
    // back.
    engine::Invoke(*this, "HelmetStep", HELMET_STEP_DELAY, [this] { HelmetStep(); });
    HomeDeal* deal = Offered<HomeDeal>();
    // Without the store's deals there is no deal: the banners show instead.
    if (!deal) return LoadBannerAds(false);
    deal->GetHomeDeal([self = engine::Ref<HomeView>(this)](bool ok, const std::string& dealId, std::int64_t dealsExpires) {
        if (self) self->OnDealReply(ok, dealId, dealsExpires);
    });
}

void HomeView::OnDealReply(bool ok, const std::string& dealId, std::int64_t dealsExpires) {
    const std::int64_t now = GameServices::Current().ServerNow();
    // A failed reply and a deal the gate turns down both end at the banners.
    if (ok && HomeDealGate::Passes(dealId, dealsExpires, now)) return LoadDealItem();
    LoadBannerAds(false);
}

void HomeView::LoadDealItem() {
    UIManager* ui = UIManager::Instance();
    engine::GameObject* canvas = TopCanvas();
    HomeDeal* deal = Offered<HomeDeal>();
    // The reply comes later, so the player may have left Home by now. A dealItem that is already
    // set stops a second tile.
    if (!ui || ui->GetCurrentScreenID() != ScreenId::Home || !canvas || !deal || dealItem) return;
    engine::GameObject* tile = deal->CreateHomeDealItem(*canvas);
    if (!tile) return;
    tile->transform().SetLocalPosition({0, 680, 0});
    tile->SetAsFirstSibling();
    tile->SetActive(false);
    dealItem = tile;
}

void HomeView::LoadBannerAds(bool enable) {
    if (bannerAdsPanel) return;
    PopUps::Current().LoadTemplateAsync(BANNER_PANEL_PATH, [self = engine::Ref<HomeView>(this), enable](const engine::Template* tmpl) {
        // bannerAdsPanel is tested again here because two loads can both pass the check above
        // before either one finishes.
        if (!self || !tmpl || !self->TopCanvas() || self->bannerAdsPanel) return;
        engine::GameObject& panel = engine::Resources::Instantiate(*tmpl, self->TopCanvas());
        panel.SetAsFirstSibling();
        // Hidden until the launch sequence starts it.
        panel.SetActive(enable);
        self->bannerAdsPanel = &panel;
        if (enable) self->EnableBannerAds();
    });
}

void HomeView::EnableBannerAds() {
    // Under an open sub screen the strip stays as it is; OnRemoveLastSubView shows it later.
    if (!bannerAdsPanel || SubScreenOpen()) return;
    bannerAdsPanel->SetActive(true);
    if (auto* banners = bannerAdsPanel->GetComponent<HomeBannersView>()) banners->OnEnableBannerScroll();
}

void HomeView::HelmetStep() {
    AnalyticsManager::FireActivity("Home");
    engine::Invoke(*this, "EndStep", END_STEP_DELAY, [this] { EndStep(); });
    EnableBannerAds();
}

void HomeView::EndStep() {
    if (dealItem && !SubScreenOpen()) dealItem->SetActive(true);
}

void HomeView::OnRemoveLastSubView() {
    MosvalBase::OnRemoveLastSubView();
    // The strip comes first: the deal tile is shown only when there is no strip.
    if (bannerAdsPanel) {
        bannerAdsPanel->SetActive(true);
    } else if (dealItem) {
        dealItem->SetActive(true);
    }
    if (DataHandler* data = GameServices::Current().data()) {
        data->GetUpdatedUserDetails(true, [self = engine::Ref<HomeView>(this)](std::optional<UserDetailsResponseModel> user) {
            // The pointer leads into this callback's own argument, so UpdateUserDetails must not
            // keep it after it returns.
            if (self && user) self->UpdateUserDetails(&*user);
        });
    }
    // Reload only replaces mSpinsData; it neither opens the wheel nor preloads its images.
    FetchWheelData(WheelFetch::Reload);
}

}  // namespace game
