/*
 * Shows one pack for sale and carries it through its purchase. SetData fills the cell and settles
 * its stock and free-pack state, Update follows the countdown, and BuyButtonAction leads to a free
 * claim or a coin purchase, each behind a confirmation alert. Server answers return through
 * MainThreadQueue, and a pack received goes to Purchased, which closes the store and starts
 * matchmaking with it. The alert and server callbacks hold a Ref to the cell and test it first,
 * since the cell can be gone by then.
 */
#include "src/packwars/store/StorePackItemPW.h"

#include "src/core/services/PopUps.h"
#include "src/packwars/PackwarsUi.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/core/seams/PackPurchase.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/landing/OwnAlerts.h"
#include "src/packwars/match/PackwarGameController.h"
#include "src/packwars/session/MatchSessionController.h"
#include "src/packwars/store/BattlePackRules.h"
#include "src/ui/RemoteImageBehaviour.h"
#include "src/ui/Theme.h"
#include "src/ui/Timer.h"
#include "src/core/seams/SharedTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

namespace {

using pwui::Show;



bool TutorialDue() {
    const auto& scene = PackwarsViewController::instance;
    return scene && scene->IsTutorialPending();
}

// Builds the request shared by coin purchases and free claims: an attributes object with the
// pack's _id as item_id, the type "pack" and the quantity.
std::string PurchaseBody(const PackDetail& pack, int quantity) {
    detail::Json attributes = detail::Json::object();
    attributes["item_id"] = pack._id;
    attributes["type"] = "pack";
    attributes["quantity"] = quantity;
    detail::Json body = detail::Json::object();
    body["attributes"] = std::move(attributes);
    return body.dump();
}

}  // namespace

void StorePackItemPW::SetData(const PackDetail& pack, const std::string& drivenFrom, double serverTimeStamp) {
    _pack = pack;
    _drivenFrom = drivenFrom;
    pwui::Say(nameText, pack.pack_name);
    pwui::Say(longDescriptionText, pack.pack_long_description);
    if (picture) picture->Load(pack.abs_shop_image_url);
    if (bannerPicture) bannerPicture->Load(pack.abs_shop_banner_image_url);
    isFlipped = pack.isFlipped;
    Show(frontFace, !isFlipped);
    Show(backFace, isFlipped);
    pwui::Say(cardCountText, std::to_string(pack.no_of_cards) + " CARDS");
    pwui::Say(descriptionText, battlepack::ShortDescription(pack.pack_description));
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // With a pft of 5000 and a server time of 4400, 600 seconds remain. Without a user pft counts
    // as 0, which makes the free pack due for any positive server time.
    _secondsToFree = battlepack::SecondsToFreePack(user ? static_cast<double>(user->pft) : 0, serverTimeStamp);
    // A second SetData would otherwise leave the previous countdown running beside the new one.
    StopFreeTimer();
    // Only the price decides how the cell looks; ClaimsFree, asked when buying, also accepts a
    // name containing "FREE".
    isFreePack = pack.pack_price == 0;
    pwui::Say(coinPriceText, std::to_string(static_cast<long long>(std::llround(pack.pack_price))));
    if (!isFreePack) {
        Show(coinPanel, true);
        Show(freePackPanel, false);
        Show(freePackTimerPanel, false);
        pwui::Say(timeText, "BUY NOW");
    } else {
        tutorialCheck = TutorialDue();
        // The tutorial's pack step appears only when the free pack can be claimed now.
        if (tutorialCheck && _secondsToFree <= 0) {
            if (const auto& scene = PackwarsViewController::instance; scene && scene->tutorial)
                scene->tutorial->ShowTutorial(TutorialState::PackSelect);
        }
        // A timer exists only while there is time to wait; Update takes a missing timer to mean
        // the pack is ready.
        if (_secondsToFree > 0) freePackTime = &Timer::Createtimer(static_cast<float>(_secondsToFree), nullptr, "FREE_PACK");
        else engine::Preferences::Instance().SetString("PWComplete", "PWComplete");
        pwui::Say(timeText, "FREE");
        Show(freePackPanel, true);
        Show(coinPanel, false);
    }
    const bool offer = pack.on_offer == 1;
    Show(offerPanel, offer);
    // An offer takes precedence, so the two offer panels are not shown together.
    Show(oneTimeOfferPanel, !offer && pack.one_time_per_user);
    // With a stock of 10, 8 sold and 2 used leave nothing, since 10 is not below 10. Being sold
    // out then hides both offer panels set above.
    canPurchase = battlepack::InStock(pack);
    if (!canPurchase) {
        Show(offerPanel, false);
        Show(oneTimeOfferPanel, false);
    }
    Show(soldOutPanel, !canPurchase);
}

void StorePackItemPW::Update() {
    if (!isFreePack) return;
    // Worked out anew each frame, so the claim opens in the first frame that finds the timer at 0,
    // with no callback from the timer.
    const bool counting = freePackTime && freePackTime->currenttime > 0;
    canPurchageFree = !counting;
    pwui::Say(timeText, counting ? freePackTime->GetFormatedText() : "FREE");
    Show(freePackTimerPanel, counting);
}

// The cell started the timer, so it also ends it; clearing the Ref alone would not call
// DestroyTime.
void StorePackItemPW::OnDestroy() { StopFreeTimer(); }

void StorePackItemPW::StopFreeTimer() {
    if (freePackTime) freePackTime->DestroyTime();
    freePackTime = nullptr;
}

void StorePackItemPW::BuyButtonAction() {
    // Refreshed at each tap, because the free claim's callback reads it after the user answers the
    // alert.
    tutorialCheck = TutorialDue();
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (!canPurchase) return;
    // Free claims branch off before the coin check, so they need no balance.
    if (battlepack::ClaimsFree(_pack)) return BuyFreepack();
    const UserDetailsResponseModel* user = GameServices::Current().user();
    const double cost = _pack.pack_price * quantity;
    // 3 packs at 50 cost 150, so 149 coins, or no user, bring up the coins pop-up instead of the
    // confirmation.
    if (!user || user->score.coins < cost) {
        PopUps::Current().ShowCoinsPopUp("PackBattle", "Pack", nullptr);
        return;
    }
    // While the tutorial is due and the free pack can be claimed, no coin purchase is offered.
    if (tutorialCheck && _secondsToFree <= 0) return;
    AlertModel model;
    model.title = "BUY PACK";
    model.description = battlepack::PurchaseText(_pack, quantity);
    model.buttonTitles = {"CANCEL", "PROCEED"};
    model.alertType = AlertType::Confirmation;
    model.path = SignInTemplates::STORE_ALERT;
    model.buttonTapped = [self = engine::Ref(this)](bool proceed) {
        if (!self) return;
        if (!proceed) return self->PackPurchaseAnalytics("Cancel", false);
        const UserDetailsResponseModel* user = GameServices::Current().user();
        // The balance is read again because it may have changed while the alert was open. If it no
        // longer covers the cost, nothing is sent.
        if (user && user->score.coins >= self->_pack.pack_price * self->quantity) self->PurchaseWithCoins();
    };
    packwars_alerts::Open(std::move(model));
}

void StorePackItemPW::PurchaseWithCoins() {
    // Keeps the quantity that was sent, so the coins taken off after the answer match the request
    // even if quantity has changed since.
    _boughtQuantity = quantity;
    // Begin must come before SendPurchase, which sends whatever body _purchase holds.
    _purchase.Begin(PurchaseBody(_pack, quantity));
    SendPurchase();
}

// RELOAD after a lost reply sends the same purchase id again: the server answers with the pack it
// sold, or sells it once.
void StorePackItemPW::SendPurchase() {
    PackPurchase* purchase = FeatureRegistry::Current().Find<PackPurchase>();
    // The purchase feature is looked up in the registry; if it is not there, the attempt is
    // recorded as failed and nothing is sent.
    if (!purchase) return PackPurchaseAnalytics("Fail", false);
    purchase->PurchasePackWithCoins(_purchase.Body(), [self = engine::Ref(this)](bool ok, std::optional<PackDetail> pack, bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, pack, isTimeout] {
            if (!self) return;
            // An ok answer without a pack counts as a failure too, since Purchased needs a pack to
            // start with.
            if (!ok || !pack) {
                self->PackPurchaseAnalytics("Fail", false);
                // Only a timeout offers another try, because there the outcome is unknown; other
                // failures end here.
                if (isTimeout) ShowTimeoutAlert([self] {
                    if (!self) return;
                    // Marks the purchase as a repeat before it is sent, which decides below how
                    // the coins are brought up to date.
                    self->_purchase.Repeat();
                    self->SendPurchase();
                });
                return;
            }
            AnalyticsManager::FireAnalyticsEvent("PackBattle", {{"PurchaseThrough", "Coins"},
                                                                {"Price", std::to_string(std::llround(self->_pack.pack_price))},
                                                                {"BattlePackName", self->_pack.pack_name}});
            // After a repeat nothing is subtracted locally and ShowServerCoins is called instead.
            // A first-time success takes the rounded price times the quantity sent: 2 packs at 50
            // turn 300 coins into 200.
            if (self->_purchase.IsRepeat()) ShowServerCoins();
            else if (UserDetailsResponseModel* user = GameServices::Current().user())
                user->score.coins -= static_cast<int>(std::llround(self->_pack.pack_price)) * self->_boughtQuantity;
            // _pack still has the counts from before this purchase, which is why TakesLast adds
            // one: 9 of 10 gone means this was the last.
            if (battlepack::TakesLast(self->_pack)) {
                Show(self->soldOutPanel, true);
                self->canPurchase = false;
                engine::Preferences::Instance().SetString("PWComplete", "PWComplete");
            }
            self->PackPurchaseAnalytics("Success", false);
            // Stays last, because it destroys the store that this cell belongs to.
            self->Purchased(*pack);
        });
    });
}

void StorePackItemPW::BuyFreepack() {
    // Update keeps this flag, so a tap during the countdown does nothing.
    if (!canPurchageFree) return;
    AlertModel model;
    model.title = "BUY PACK";
    // The copy priced 0 makes the text say FREE even for a pack that is free by its name and has a
    // price; _pack itself keeps its price.
    model.description = battlepack::PurchaseText([&] { PackDetail free = _pack; free.pack_price = 0; return free; }(), quantity);
    model.buttonTitles = {"CANCEL", "PROCEED"};
    model.alertType = AlertType::Confirmation;
    model.path = SignInTemplates::STORE_ALERT;
    model.buttonTapped = [self = engine::Ref(this)](bool proceed) {
        if (!self) return;
        if (!proceed) return self->PackPurchaseAnalytics("Cancel", true);
        const UserDetailsResponseModel* user = GameServices::Current().user();
        // Set as soon as the user proceeds, before the claim is answered, and only for a tutorial
        // that was due at the tap and a user whose on_boarding_v2 is 0.
        if (const auto& scene = PackwarsViewController::instance; scene && self->tutorialCheck && user && user->on_boarding_v2 == 0)
            scene->canQuitTutorial = true;
        PackWarsAPI(GameServices::Current().api())
            .FreeBattlePack(true, PurchaseBody(self->_pack, self->quantity),
                            [self](bool ok, std::vector<Card>, std::optional<PackDetail> pack, std::optional<PackPurchaseResponse>) {
                                MainThreadQueue::Enqueue([self, ok, pack] {
                                    if (!self) return;
                                    // Failures carry the free flag, so the analytics tell them
                                    // apart from failed coin purchases.
                                    if (!ok || !pack) return self->PackPurchaseAnalytics("Fail", true);
                                    AnalyticsManager::FireAnalyticsEvent("PackBattle", {{"PurchaseThrough", "Coins"},
                                                                                        {"Price", "0"},
                                                                                        {"BattlePackName", self->_pack.pack_name}});
                                    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
                                    self->PackPurchaseAnalytics("Success", true);
                                    self->Purchased(*pack);
                                });
                            });
    };
    packwars_alerts::Open(std::move(model));
}

// The pack belongs to the answer's callback and not to the cell, so it stays valid for Init after
// the store is destroyed. Without a session controller the store still closes, but no matchmaking
// starts.
void StorePackItemPW::Purchased(const PackDetail& pack) {
    const auto& scene = PackwarsViewController::instance;
    if (!scene) return;
    if (scene->store) engine::Destroy(scene->store.get());
    if (scene->gameController && scene->gameController->sessionController)
        scene->gameController->sessionController->Init(pack);
}

void StorePackItemPW::PackPurchaseAnalytics(const std::string& status, bool isFree) const {
    std::string drivenFrom = _drivenFrom;
    // The game controller's value replaces the one given to SetData, which serves only when there
    // is no scene or controller.
    if (const auto& scene = PackwarsViewController::instance; scene && scene->gameController)
        drivenFrom = scene->gameController->battleDivenFrom;
    const UserDetailsResponseModel* user = GameServices::Current().user();
    // Price is the rounded total for the whole quantity, and the level is 0 without a user. isFree
    // changes only the PurchaseThrough entry.
    AnalyticsManager::FireAnalyticsEvent("PackBattle", {{"StoreDrivenFrom", drivenFrom},
                                                        {"PackName", _pack.pack_name},
                                                        {"Quantity", std::to_string(quantity)},
                                                        {"Price", std::to_string(std::llround(_pack.pack_price * quantity))},
                                                        {"CurrentLevel", std::to_string(user ? user->score.level : 0)},
                                                        {"Status", status},
                                                        {"PurchaseThrough", isFree ? "Free" : "Coins"}});
}

}  // namespace game
