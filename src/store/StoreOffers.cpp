/*
 * Connects the store to the rest of the game through small adapters, each of which implements one
 * interface by forwarding to the store's own classes. OfferStore puts the adapters into the
 * registry, AttachStoreToHub creates the components that live on the hub's object, and
 * RegisterStoreHubTemplates registers the templates. The adapters hold no state of their own; they
 * look up the VIP manager or the API client at the moment of a call. Where something is missing
 * they do nothing, return false or null, or report failure through the callback.
 */
#include "src/store/StoreOffers.h"

#include "src/core/GameServices.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/HomeServices.h"
#include "src/core/seams/PackPurchase.h"
#include "src/model/PackRecords.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/seams/PopUpOffers.h"
#include "src/core/seams/ScreenOffers.h"
#include "src/core/seams/VipStatus.h"
#include "src/net/APIHandler.h"
#include "src/store/offerwall/AdsHelper.h"
#include "src/store/boxes/Box.h"
#include "src/store/deals/DealItem.h"
#include "src/store/inventory/FreePackTimerHandler.h"
#include "src/store/inventory/InventoryPackReveal.h"
#include "src/store/offerwall/OfferWallView.h"
#include "src/store/deals/StoreDealTemplates.h"
#include "src/store/StoreAPI.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/store/brands/StorePanelTemplates.h"
#include "src/store/popups/StorePopUpTemplates.h"
#include "src/store/popups/StorePopUps.h"
#include "src/store/screen/StoreVisitsState.h"
#include "src/store/vip/VIPManager.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {

// The manager is looked up on each call that needs it, because it exists only once it has been
// attached. A VIP start that comes while there is no manager is dropped, not kept for later.
class StoreVip final : public VipStatus {
public:
    bool IsUserVIPEnabled() const override { return VIPManager::IsUserVIPEnabled(); }
    void StartVIP(const RemainingTime& time) override {
        if (VIPManager* vip = VIPManager::Instance()) vip->StartVIP(time, true);
    }
    void CheckUserVIP() override {
        if (VIPManager* vip = VIPManager::Instance()) vip->CheckUserVIP();
    }
    void EndUserVIP() override {
        // Clears the manager's flag directly and calls nothing on it.
        if (VIPManager* vip = VIPManager::Instance()) vip->isUserVIPEnabled = false;
    }
};

class StorePopUpsOffer final : public StorePopUpOffers {
public:
    void ShowPackPopUp(PackPopUpRequest request) override { StorePopUps::ShowPackPopUp(std::move(request)); }
    void ShowCoinsPopUp(const std::string& drivenFrom, const std::string& section,
                        std::function<void()> callback) override {
        StorePopUps::ShowCoinsPopUp(drivenFrom, section, std::move(callback));
    }
};

// Packs and boxes won on the spin wheel open as the store opens its own.
class StorePackReveal final : public PackReveal {
public:
    // False means that the template or its handler was missing. In that case done has not been run
    // and won't be, so the caller must carry on by itself. ShowBoxOpening and ShowRewardBox keep
    // the same rule, unlike OpenRewardBox in StoreHubEntries.cpp, which runs done itself when it
    // has no box.
    bool ShowPackReveal(engine::GameObject& parent, std::shared_ptr<engine::Sprite> full,
                        std::shared_ptr<engine::Sprite> strip, std::vector<Card> cards, const std::string& packId,
                        std::function<void()> done) override {
        engine::GameObject* reveal = engine::Resources::Instantiate(StorePackAnimationHandler::PATH, &parent);
        auto* handler = reveal ? reveal->GetComponent<StorePackAnimationHandler>() : nullptr;
        if (!handler) return false;
        handler->SetPackImages(std::move(full), std::move(strip), std::move(cards), "Purchase", 0, false, std::move(done),
                               nullptr, packId);
        return true;
    }
    bool ShowBoxOpening(engine::GameObject& parent, std::vector<PackDetail> packs, std::function<void()> done) override {
        engine::GameObject* object = engine::Resources::Instantiate(Box::PATH, &parent);
        auto* box = object ? object->GetComponent<Box>() : nullptr;
        if (!box) return false;
        // The callback is set before the view is filled, so it is in place however soon the box
        // ends.
        box->mCallBack = std::move(done);
        box->SetView(packs, "", 0, nullptr);
        return true;
    }
    bool ShowRewardBox(engine::GameObject& parent, CommonRewardType kind, std::shared_ptr<engine::Sprite> image,
                       std::function<void()> done) override {
        engine::GameObject* object = engine::Resources::Instantiate(Box::REWARD_PATH, &parent);
        auto* box = object ? object->GetComponent<Box>() : nullptr;
        if (!box) return false;
        box->SetViewForBox(kind, std::move(image), std::move(done));
        return true;
    }
    void ShowPackCardsReveal(std::vector<Card> cards, const PackDetail& pack, engine::GameObject& parent,
                             std::function<void()> onEnd) override {
        // There is no result to return here, so the caller isn't told whether a reveal has
        // started.
        InventoryPackReveal::Start(std::move(cards), pack, parent, nullptr, std::move(onEnd));
    }
};

class StoreFreePackTile final : public FreePackTile {
public:
    engine::GameObject* CreateFreePackTile(engine::GameObject& parent) override {
        engine::GameObject* tile = engine::Resources::Instantiate(FreePackTimerHandler::TEMPLATE_PATH, &parent);
        // A tile is handed out only if it carries the timer handler, since SetFreePackTimer
        // silently ignores an object without one.
        return tile && tile->GetComponent<FreePackTimerHandler>() ? tile : nullptr;
    }
    void SetFreePackTimer(engine::GameObject& tile, FreePackTileHost host) override {
        if (auto* handler = tile.GetComponent<FreePackTimerHandler>()) handler->SetFreePackTimer(std::move(host));
    }
};

class StoreHomeDeal final : public HomeDeal {
public:
    void GetHomeDeal(std::function<void(bool ok, const std::string& dealId, std::int64_t dealsExpires)> done) override {
        DealItem::FetchHomeDeal(std::move(done));
    }
    engine::GameObject* CreateHomeDealItem(engine::GameObject& parent) override { return DealItem::Create(parent); }
};

class StoreOwnedPacks final : public OwnedPacks {
public:
    // done must be callable: without an API client it is called directly, before this method
    // returns.
    void CountOwnedPacks(std::function<void(bool success, int count)> done) override {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, 0);
        // The request asks for at most 100 packs from time 0, but the answer is the count field of
        // the reply, and the list itself is dropped. The StoreAPI is a temporary that ends with
        // this statement, which works because GetUserPacks keeps only the callback in its
        // handlers.
        StoreAPI(api).GetUserPacks("0", 100, [done](bool ok, std::vector<PackDetail>, int count, bool) { done(ok, count); });
    }
};

class StoreVisitsOffer final : public StoreVisits {
public:
    // Overwrites the previous entry point, so only the latest one is known.
    void SetStoreDriven(const std::string& drivenFrom) override { StoreVisitsState::Current().storeDriven = drivenFrom; }
};

class StorePackPurchase final : public PackPurchase {
public:
    void PurchasePackWithCoins(const std::string& body, Done done) override {
        APIHandler* api = GameServices::Current().api();
        if (!api) return done(false, std::nullopt, false);
        StoreAPI(api).PurchasePackWithCoins(true, body, [done](bool ok, std::optional<PackPurchaseResponse> reply, bool isTimeout) {
            // A success without a reply body counts as a failure, because there would be no pack
            // to hand on. The timeout flag is passed along only on this path; a completed purchase
            // reports false for it.
            if (!ok || !reply) return done(false, std::nullopt, isTimeout);
            done(true, reply->data.pack_info, false);
        });
    }
};

}  // namespace

// The adapters are function-local statics so that they outlive this call and the registry can go
// on using them. A second call would offer the same objects again, not new ones.
void OfferStore(FeatureRegistry& registry) {
    static StoreVip vip;
    static StorePopUpsOffer popUps;
    static StorePackReveal reveal;
    static StoreFreePackTile freePack;
    static StoreHomeDeal deal;
    static StoreVisitsOffer visits;
    static StoreOwnedPacks ownedPacks;
    static StorePackPurchase packPurchase;
    registry.Offer<VipStatus>(vip, "store");
    registry.Offer<StorePopUpOffers>(popUps, "store");
    registry.Offer<PackReveal>(reveal, "store");
    registry.Offer<FreePackTile>(freePack, "store");
    registry.Offer<HomeDeal>(deal, "store");
    registry.Offer<StoreVisits>(visits, "store");
    registry.Offer<OwnedPacks>(ownedPacks, "store");
    registry.Offer<PackPurchase>(packPurchase, "store");
}

void AttachStoreToHub(engine::GameObject& hubObject) {
    // The VIP countdown lives on the hub's object; log-out stops it.
    VIPManager* vip = VIPManager::Instance();
    // An existing manager is reused, so attaching again doesn't add a second countdown, though
    // WatchLogout is called each time.
    if (!vip) vip = &hubObject.AddComponent<VIPManager>();
    vip->WatchLogout();
    // The advert bridge lives on the hub's object for the whole run.
    if (!AdsHelper::Instance()) hubObject.AddComponent<AdsHelper>();
}

void RegisterStoreHubTemplates() {
    RegisterStorePopUpTemplates();
    RegisterStorePanelTemplates();
    RegisterStoreViewTemplate();
    RegisterOfferWallTemplate();
    RegisterDealTemplates();
}

}  // namespace game
