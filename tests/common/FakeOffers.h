#pragma once

#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/seams/PopUpOffers.h"
#include "src/core/seams/RewardedAds.h"
#include "src/core/seams/VipStatus.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {

// Stand-ins a test puts in the world's feature registry in place of a feature's offer.
struct FakeVip final : VipStatus {
    FakeVip() { FeatureRegistry::Current().Replace<VipStatus>(*this, "test"); }
    // An unset isVip means no VIP; calling an empty std::function would throw. It is asked on each
    // call, so a test can change the answer midway.
    bool IsUserVIPEnabled() const override { return isVip && isVip(); }
    void StartVIP(const RemainingTime& time) override { started.push_back(time); }
    void CheckUserVIP() override {}
    void EndUserVIP() override {}

    std::function<bool()> isVip;
    std::vector<RemainingTime> started;
};

struct FakeStorePopUps final : StorePopUpOffers {
    FakeStorePopUps() { FeatureRegistry::Current().Replace<StorePopUpOffers>(*this, "test"); }
    void ShowPackPopUp(PackPopUpRequest) override {}
    void ShowCoinsPopUp(const std::string& from, const std::string& section, std::function<void()>) override {
        // Joined into one string for easy comparing: from "home" and section "top" gives
        // "home/top". The callback is dropped and never runs.
        coinsPopUps.push_back(from + "/" + section);
    }

    std::vector<std::string> coinsPopUps;
};

struct FakeOpenAlbum final : OpenAlbum {
    FakeOpenAlbum() { FeatureRegistry::Current().Replace<OpenAlbum>(*this, "test"); }
    bool RecountOpenAlbum() override { return false; }
    bool RecountOpenAlbumGroups(const std::vector<UnlockedGroups>&, const std::string&) override { return false; }
    // Only counts; no cards are read, so a test checks that the refresh was asked for.
    void RefreshCardList() override { ++cardListRefreshes; }
    void OwnedPackOpened() override {}

    int cardListRefreshes = 0;
};

struct FakeStoreVisits final : StoreVisits {
    FakeStoreVisits() { FeatureRegistry::Current().Replace<StoreVisits>(*this, "test"); }
    void SetStoreDriven(const std::string& from) override { storeDriven = from; }

    std::string storeDriven;
};

// A deal that passes its gate, with a bare tile.
struct FakeHomeDeal final : HomeDeal {
    FakeHomeDeal() { FeatureRegistry::Current().Replace<HomeDeal>(*this, "test"); }
    // done runs before this returns, so a caller gets its deal without stepping a frame.
    void GetHomeDeal(std::function<void(bool, const std::string&, std::int64_t)> done) override { done(true, "d1", 0); }
    engine::GameObject* CreateHomeDealItem(engine::GameObject& parent) override {
        // The tile is created under parent, and the caller gets a plain pointer to it.
        return &engine::GameObject::Create("DealItem", &parent);
    }
};

struct FakeRewardedAds final : RewardedAds {
    FakeRewardedAds() { FeatureRegistry::Current().Replace<RewardedAds>(*this, "test"); }
    void ConfigureOfferWall() override {}
    void ConfigureVideoAds() override {}
    void ShowBanner() override {}
    // Reports that no video was shown, so code that rewards a view takes its refusal path.
    bool ShowVideo() override { return false; }
};

}  // namespace game::testing
