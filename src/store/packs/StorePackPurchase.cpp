// The purchase road of a pack cell: confirmation, purchase, opening, pack art, reveal.
#include "src/store/StoreAlertPath.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/services/CollectionCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/store/packs/StorePackItem.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/CardViews.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/core/navigation/UIManager.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/store/packs/PackPurchaseRules.h"
#include "src/store/inventory/InventoryPackView.h"
#include "src/store/reveal/PackRevealStart.h"
#include "src/core/packs/PacksAPI.h"
#include "src/store/StoreAPI.h"
#include "src/store/screen/StoreView.h"

#include "engine/services/AttributionService.h"


namespace game {

namespace {

// Passed along with each score change made by this purchase road.
constexpr char SOURCE[] = "Store_Packs";

// Without a data handler the change is dropped; the callers need no check of their own.
void AddScore(CommonRewardType type, int value, bool isCoinsDeduction) {
    if (DataHandler* data = GameServices::Current().data()) data->AddLocalUserScore(type, value, SOURCE, isCoinsDeduction);
}

}  // namespace

void StorePackItem::BuyButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!canPurchase) return;
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "BUY PACK";
    model.description = PackPurchaseRules::Confirmation(_packData, quantity());
    model.buttonTitles = {"CANCEL", "BUY"};
    model.alertType = AlertType::Confirmation;
    model.path = STORE_ALERT_PATH;
    // The answer can come after the cell has gone, hence the Ref. Cancel is reported to analytics,
    // while BUY goes on to the coin check.
    model.buttonTapped = [self = engine::Ref(this)](bool buy) {
        if (!self) return;
        if (buy) return self->OnBuyConfirmed();
        self->PackPurchaseAnalytics("Cancel");
    };
    alerts->CreateAlert(std::move(model), true);
}

void StorePackItem::OnBuyConfirmed() {
    Spinner::Current().StartOnTop();
    APIHandler* api = GameServices::Current().api();
    // The coins are compared here, at the answer, because they may have changed while the question
    // was open. Equal coins are enough: a cost of 150 passes with 150.
    if (PackPurchaseRules::Cost(_packData, quantity()) > GameServices::Current().UserCoins() || !api) {
        Spinner::Current().Stop();
        // A user short of coins is offered coins rather than left wondering.
        if (api) PopUps::Current().ShowCoinsPopUp(_drivenFrom, "", nullptr);
        return;
    }
    // Noted before the request leaves, since the stepper can move while the reply is awaited; the
    // deduction and the pack count use this figure.
    _boughtQuantity = quantity();
    // _purchase keeps the request, so OnLostPurchase can send it again through Repeat instead of
    // building a new one.
    SendPurchase(_purchase.Begin(PackPurchaseRules::PurchaseBody(_packData, quantity(), _remaingCount, percent)));
}

// Serves both the first send and the repeat. Each caller has started the spinner, so every way out
// must stop it or hand it on to the opening of the packs.
void StorePackItem::SendPurchase(const std::string& body) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return Spinner::Current().Stop();
    StoreAPI(api).PurchasePackWithCoins(true, body, [self = engine::Ref(this)](bool ok, std::optional<PackPurchaseResponse> reply,
                                                                               bool isTimeout) {
        // The reply is handled on the main thread queue, as it touches the spinner, the cell and
        // the local scores.
        MainThreadQueue::Enqueue([self, ok, reply = std::move(reply), isTimeout] {
            // A reply marked ok but without a body counts as a failure.
            if (!ok || !reply) {
                Spinner::Current().Stop();
                if (!self) {
                    // With the cell gone nobody can be offered a repeat, so a timeout only
                    // refreshes coins and packs. Other failures need nothing more.
                    if (isTimeout) AfterLostPurchase();
                    return;
                }
                self->PackPurchaseAnalytics("Fail");
                if (isTimeout) self->OnLostPurchase();
                return;
            }
            if (!self) return Spinner::Current().Stop();
            self->OnPurchased(*reply);
        });
    });
}

// The reply never came: the server may have taken the coins. RELOAD sends the same purchase id
// again, which the server answers with what was bought, or buys once.
void StorePackItem::OnLostPurchase() {
    ShowTimeoutAlert([self = engine::Ref(this)] {
        // The cell may go while the alert is open; the refresh then stands in for the repeat.
        if (!self) return AfterLostPurchase();
        Spinner::Current().StartOnTop();
        self->SendPurchase(self->_purchase.Repeat());
    });
}

void StorePackItem::OnPurchased(const PackPurchaseResponse& reply) {
    // After a repeat the coins are not worked out locally: the lost first request may already have
    // been charged, and taking the cost off again could count it twice.
    if (_purchase.IsRepeat()) {
        ShowServerCoins();
    } else {
        // The cost goes in as a negative value with the deduction flag: 3 packs at 50 add -150.
        // Achievement rewards are separate, positive entries.
        AddScore(CommonRewardType::Coins, -PackPurchaseRules::Cost(_packData, _boughtQuantity), true);
        if (reply.data.achievement.xp > 0) AddScore(CommonRewardType::XP, reply.data.achievement.xp, false);
        if (reply.data.achievement.coin > 0) AddScore(CommonRewardType::Coins, reply.data.achievement.coin, false);
    }
    // Must come before PurchaseSuccess, whose CheckForSoldCondition can reset the stepper to 1;
    // the event reads the quantity from the stepper.
    PackPurchaseAnalytics("Success");
    PurchaseSuccess(reply.data.pack_info, reply.data.pack_ids);
}

// Static, so the callbacks can still call it when their cell has gone.
void StorePackItem::AfterLostPurchase() {
    StoreView::RefreshUserCoins();
    for (InventoryPackView* packs : engine::GameObject::FindObjectsOfType<InventoryPackView>()) packs->OnAPICall();
}

void StorePackItem::PurchaseSuccess(const PackDetail& purchasedPack, const std::vector<std::string>& pack_ids) {
    Spinner::Current().StartOnTop();
    APIHandler* api = GameServices::Current().api();
    // Copied for the callback, which may run after the cell has gone or after another purchase has
    // overwritten the member.
    const int bought = _boughtQuantity;
    if (api) {
        PacksAPI(api).UpdatePackStatusForPackId(
            _packData.is_fotl, pack_ids, purchasedPack,
            [self = engine::Ref(this), purchasedPack, bought](bool ok, std::vector<Card> cards) {
                MainThreadQueue::Enqueue([self, ok, purchasedPack, bought, cards = std::move(cards)]() mutable {
                    // The packs stay bought on the server; an opening that fails leaves them with
                    // the owned packs and takes the spinner down.
                    if (!ok) return Spinner::Current().Stop();
                    // Cards and packs are credited before the cell is tested, so they count even
                    // when there is no cell left to play the reveal. The cards are counted here
                    // because the list is moved away below.
                    AddScore(CommonRewardType::Cards, static_cast<int>(cards.size()), false);
                    AddScore(CommonRewardType::Pack, bought, false);
                    CollectionCache::Current().GetCollection("all", nullptr);
                    if (!self) return Spinner::Current().Stop();
                    self->ShowPackAnimation(std::move(cards), purchasedPack);
                });
            });
    } else {
        Spinner::Current().Stop();
    }
    // Runs as soon as the opening is requested, without waiting for its reply, so the cell shows
    // its new stock state while the packs are being opened.
    CheckForSoldCondition();
}

void StorePackItem::ShowPackAnimation(std::vector<Card> cards, const PackDetail& purchasedPack) {
    // VIP hours are passed on as seconds: 24 hours become 86400. LoadAnimation runs as the
    // callback of the reveal and does nothing if the cell has gone.
    StartPackReveal(*this, std::move(cards), purchasedPack, _packData.no_of_vip_hours * 3600, [self = engine::Ref(this)] {
        if (self) self->LoadAnimation();
    });
}

// The reveal is up: an open album and the cell count again, and outside the store the pop-up closes.
void StorePackItem::LoadAnimation() {
    OpenAlbum* album = Offered<OpenAlbum>();
    // The album is an optional feature; without it the cell still does its own recount.
    if (album) album->RecountOpenAlbum();
    // New cards can raise the percent of a dynamic pack; OnCounters then reloads the list, while
    // an unchanged percent ends there.
    if (_packData.is_dynamic == 1 || _packData.pack_type == "dynamic") GetAllCounters();
    if (album) album->RefreshCardList();
    UIManager* ui = UIManager::Instance();
    // With no UI manager the cell counts as outside the store, so a callback that is set still
    // runs.
    const bool onStore = ui && ui->GetCurrentScreenID() == ScreenId::Store;
    if (mBuyButtonCallBack && !onStore) mBuyButtonCallBack();
}

void StorePackItem::PackPurchaseAnalytics(const std::string& status) {
    scoreCoins = GameServices::Current().UserCoins();
    // The attribution event carries the packs really bought, not always one.
    if (status == "Success") {
        // Sent before the Contest check below, so a contest pack reaches attribution but not the
        // analytics event. The price is that of one pack, with the quantity beside it.
        engine::AttributionService::Current().TrackEvent(
            "pack_purchased", {{"quantity", std::to_string(quantity())},
                               {"price", PackPurchaseRules::PriceText(_packData.pack_price)},
                               {"offer", std::to_string(_packData.on_offer)}});
    }
    if (_packData.pack_type == "Contest") return;
    nlohmann::ordered_json parameters;
    parameters["Status"] = status;
    parameters["StoreDrivenFrom"] = _drivenFrom;
    parameters["PurchaseThrough"] = "Coins";
    parameters["PackName"] = _packData.pack_name;
    parameters["PackPrice"] = _packData.pack_price;
    parameters["Quantity"] = quantity();
    // Not cut to whole coins as Cost does: 3 packs at 9.5 are reported as 28.5.
    parameters["TotalPrice"] = _packData.pack_price * quantity();
    // The key is left out, not set to NO, for a pack without an expiry time.
    if (_packData.expires_at > 0) parameters["Timer"] = "YES";
    AnalyticsManager::FireAnalyticsEvent("Pack", parameters);
}

}  // namespace game
