// The VIP item's purchase roads: the request, the local coins, the opening and the reveal, or
// the box; and the purchase event.
#include "src/base/UrlFileName.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/Spinner.h"
#include "src/store/vip/StoreVIPItem.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/store/boxes/Box.h"
#include "src/store/brands/BrandItem.h"
#include "src/store/reveal/PackRevealStart.h"
#include "src/store/vip/VIPPurchaseRules.h"
#include "src/core/packs/PacksAPI.h"
#include "src/store/StoreAPI.h"
#include "src/base/JsonRecord.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"

namespace game {

namespace {

// These names travel as bare pointers into callbacks that run after the caller has returned, so a
// source must have static storage, as these arrays do.
constexpr char VIP_SOURCE[] = "Store_VIP";
constexpr char PACKS_SOURCE[] = "Store_Packs";

void AddVipScore(CommonRewardType type, int value, const char* source, bool isCoinsDeduction) {
    if (DataHandler* data = GameServices::Current().data()) data->AddLocalUserScore(type, value, source, isCoinsDeduction);
}

}  // namespace

// Each road begins a purchase under a new purchase id; RELOAD after a lost reply sends the same
// body again, which the server answers with what it sold, or sells once.
void StoreVIPItem::CallBoxPurchaseWithCoinAPI() {
    // The quantity is kept as it was when the purchase began: the deduction reads this copy when
    // the reply comes, even if quantity has changed meanwhile.
    _boughtQuantity = quantity;
    _purchase.Begin(VIPPurchaseRules::BoxBody(_vipData, quantity));
    SendBoxPurchase();
}

// Sends the body _purchase already holds and never begins a purchase itself. That lets the timeout
// branch call it again under the same purchase id.
void StoreVIPItem::SendBoxPurchase() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    StoreAPI(api).PurchaseBoxWithCoins(true, _purchase.Body(),
                              [self = engine::Ref(this)](bool ok, std::vector<PackDetail> packs,
                                                         std::optional<BoxPurchaseResponse>, bool isTimeout) {
                                  MainThreadQueue::Enqueue([self, ok, isTimeout, packs = std::move(packs)] {
                                      // The spinner stops before self is tested, so an item that
                                      // has gone does not leave it turning.
                                      Spinner::Current().Stop();
                                      if (!self) return;
                                      if (ok) {
                                          self->VIPPurchaseAnalytics("Success");
                                          self->TakeCoins(VIP_SOURCE);
                                          return self->OpenBoxAnimation(packs);
                                      }
                                      // A timeout leaves the outcome unknown, so no "Fail" event
                                      // is sent. Repeat must come before the new send, because
                                      // TakeCoins asks IsRepeat when the next reply arrives.
                                      if (isTimeout) return ShowTimeoutAlert([self] {
                                          if (!self) return;
                                          self->_purchase.Repeat();
                                          self->SendBoxPurchase();
                                      });
                                      self->VIPPurchaseAnalytics("Fail");
                                  });
                              });
}

// The body carries the groups from the last CountGroups, so the progress sent is only as fresh as
// that count.
void StoreVIPItem::CallDynamicPackPurchaseAPI() {
    _boughtQuantity = quantity;
    _purchase.Begin(ToJsonText(VIPPurchaseRules::DynamicBody(_vipData, quantity, _unlockedGroups)));
    SendPackPurchase(true, VIP_SOURCE);
}

// Sends the scalar progress, which belongs to the last group counted, where the dynamic road sends
// the whole list.
void StoreVIPItem::CallPackPurchaseWithCoinDynamicAPI() {
    _boughtQuantity = quantity;
    _purchase.Begin(VIPPurchaseRules::GroupBody(_vipData, quantity, _remaingCount, percent));
    SendPackPurchase(false, PACKS_SOURCE);
}

void StoreVIPItem::CallPackPurchaseWithCoinElseAPI() {
    _boughtQuantity = quantity;
    _purchase.Begin(VIPPurchaseRules::RegularBody(_vipData, quantity));
    SendPackPurchase(false, PACKS_SOURCE);
}

// flat: the dynamic pack's flat body to its own path; otherwise the attributes body.
void StoreVIPItem::SendPackPurchase(bool flat, const char* source) {
    // The client is checked before the spinner starts, so this early return leaves nothing to
    // stop.
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    // Both requests share this callback. If the item has gone it stops the spinner itself;
    // otherwise OnPackPurchased does. The inner function is the retry: it marks the purchase as
    // repeated and sends the same body on the same path, with the same source.
    auto done = [self = engine::Ref(this), flat, source](bool ok, std::optional<PackPurchaseResponse> reply, bool isTimeout) {
        if (!self) return Spinner::Current().Stop();
        self->OnPackPurchased(ok, reply, isTimeout, source, [self, flat, source] {
            if (!self) return;
            self->_purchase.Repeat();
            self->SendPackPurchase(flat, source);
        });
    };
    if (flat) StoreAPI(api).PurchaseDynamicPackBodyWithCoins(true, _purchase.Body(), std::move(done));
    else StoreAPI(api).PurchasePackWithCoins(true, _purchase.Body(), std::move(done));
}

// After a repeat the server's record tells the coins: the first try may have been charged.
void StoreVIPItem::TakeCoins(const char* source) const {
    // On a repeat nothing is subtracted here, since a local deduction on top of the server's
    // figure could count the price twice. On a first try the deduction is negated: 500 coins are
    // booked as -500.
    if (_purchase.IsRepeat()) return ShowServerCoins();
    AddVipScore(CommonRewardType::Coins, -VIPPurchaseRules::Deduction(_vipData, _boughtQuantity), source, true);
}

// Handles the reply to either pack request on the main thread queue. Success books the coins and
// rewards and goes on to open the packs, a timeout offers the retry given in again, and anything
// else is reported as "Fail".
void StoreVIPItem::OnPackPurchased(bool ok, const std::optional<PackPurchaseResponse>& reply, bool isTimeout,
                                   const char* source, std::function<void()> again) {
    MainThreadQueue::Enqueue([self = engine::Ref(this), ok, reply, isTimeout, source, again = std::move(again)] {
        Spinner::Current().Stop();
        if (!self) return;
        // A success without a readable reply has no pack ids to open, so it does not count as one
        // and falls through to the checks below.
        if (ok && reply) {
            self->VIPPurchaseAnalytics("Success");
            self->TakeCoins(source);
            // The achievement is booked locally only on a first try. On a repeat TakeCoins has
            // already turned to the server's coins, and a coin reward added again could be counted
            // twice.
            if (!self->_purchase.IsRepeat()) {
                if (reply->data.achievement.xp > 0) AddVipScore(CommonRewardType::XP, reply->data.achievement.xp, source, false);
                if (reply->data.achievement.coin > 0)
                    AddVipScore(CommonRewardType::Coins, reply->data.achievement.coin, source, false);
            }
            return self->PurchaseSuccess(reply->data.pack_info, reply->data.pack_ids);
        }
        if (isTimeout) return ShowTimeoutAlert(again);
        self->VIPPurchaseAnalytics("Fail");
    });
}

// Opens the bought packs on the server and hands the cards to the reveal. The sold check at the
// end runs as soon as the request is sent, without waiting for the cards; ShowPackAnimation checks
// again in its callback.
void StoreVIPItem::PurchaseSuccess(const PackDetail& purchasedPack, const std::vector<std::string>& pack_ids) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    // Copied now because another purchase may change _boughtQuantity before the opening is
    // answered.
    const int bought = _boughtQuantity;
    PacksAPI(api).UpdatePackStatusForPackId(_vipData.is_fotl, pack_ids, purchasedPack,
                                   [self = engine::Ref(this), purchasedPack, bought](bool ok, std::vector<Card> cards) {
                                       MainThreadQueue::Enqueue([self, ok, purchasedPack, bought, cards = std::move(cards)]() mutable {
                                           // A failed opening leaves the packs with the owned ones and no spinner behind.
                                           if (!ok || !self) return Spinner::Current().Stop();
                                           AddVipScore(CommonRewardType::Pack, bought, VIP_SOURCE, false);
                                           // The cards must be counted before the next line moves
                                           // them away. Two packs that give 10 cards add 2 to the
                                           // pack score and 10 to the card score.
                                           AddVipScore(CommonRewardType::Cards, static_cast<int>(cards.size()), VIP_SOURCE, false);
                                           self->ShowPackAnimation(std::move(cards), purchasedPack);
                                       });
                                   });
    CheckForSoldCondition();
}

void StoreVIPItem::ShowPackAnimation(std::vector<Card> cards, const PackDetail& purchasedPack) {
    // The VIP time is handed over in seconds: 24 hours become 86400. The callback holds a Ref and
    // tests it, as the item may be gone by the time it runs.
    StartPackReveal(*this, std::move(cards), purchasedPack, _vipData.no_of_vip_hours * 3600, [self = engine::Ref(this)] {
        if (!self) return;
        self->CheckForSoldCondition();
        OpenAlbum* album = Offered<OpenAlbum>();
        const std::string collection = self->_vipData.collection_ids.empty() ? "" : self->_vipData.collection_ids.front();
        // An open album that takes on the recount does it for both. Only when there is no album,
        // or it declines, does the item count for itself, and then only if the pack has groups to
        // fill.
        const bool albumCounted = album && album->RecountOpenAlbumGroups(self->_vipData.unlockedGroups, collection);
        if (!albumCounted && !self->_vipData.unlockedGroups.empty()) self->CalculateTheRemaingCardsInGroup();
        UIManager* ui = UIManager::Instance();
        // Without a UI manager the screen counts as not the store, so the buy callback still runs.
        const bool onStore = ui && ui->GetCurrentScreenID() == ScreenId::Store;
        if (self->mBuyButtonCallBack && !onStore) self->mBuyButtonCallBack();
    });
}

void StoreVIPItem::OpenBoxAnimation(const std::vector<PackDetail>& packs) {
    // A box takes no opening request from here: the packs in the reply go straight to the box
    // view, with the VIP hours turned into seconds.
    Box::OpenBought(packs, _vipData.color, _vipData.no_of_vip_hours * 3600, _vipData.box_image_url);
    CheckForSoldCondition();
}

// Reports one purchase attempt, with status "Success" or "Fail". The total is the unit price times
// the quantity, so 500 and 3 give 1500.
void StoreVIPItem::VIPPurchaseAnalytics(const std::string& status) {
    nlohmann::ordered_json parameters;
    parameters["Status"] = status;
    parameters["StoreDrivenFrom"] = _drivenFrom;
    parameters["PurchaseThrough"] = "Coins";
    parameters["VipName"] = _vipData.item_name;
    parameters["ProductName"] = _vipData.item_name;
    parameters["ProductType"] = _vipData.type == StoreItemType::Boxes ? "Boxes" : "Packs";
    parameters["ProductPrice"] = _vipData.price;
    parameters["Quantity"] = quantity;
    parameters["TotalPrice"] = _vipData.price * quantity;
    // The key is left out, not set to "NO", for an item without an expiry time.
    if (_vipData.expires_at > 0) parameters["Timer"] = "YES";
    AnalyticsManager::FireAnalyticsEvent("VIP", parameters);
}

}  // namespace game
