/*
 * Runs a VIP cell from filling to purchase. SetData resets the cell and derives stock, badges and
 * button states from the item; the stepper then moves the quantity between 1 and the stock or
 * MaxQuantity. A tap on buy passes the sold-out and VIP checks, asks for confirmation, compares
 * the coins again and takes one of four roads. An expiring offer ticks once a second and asks for
 * a reload when it ends. These steps share _vipData, quantity and canPurchase, so SetData has to
 * come first.
 */
#include "src/store/vip/StoreVIPItem.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/services/PopUps.h"
#include "src/net/APIHandler.h"
#include "src/store/StoreAlertPath.h"
#include "src/store/packs/PackPurchaseRules.h"
#include "src/ui/CellFlip.h"
#include "src/store/screen/StoreView.h"
#include "src/store/vip/VIPManager.h"
#include "src/store/vip/VIPPurchaseRules.h"
#include "src/ui/ShownObject.h"

#include "engine/anim/Tweens.h"
#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

#include <fmt/format.h>

namespace game {

namespace {

// Starting and cancelling the countdown must use the same name, or a running timer could not be
// stopped.
constexpr char STORE_VIP_ITEM_COUNTDOWN[] = "CountDown";

void Inform(const std::string& title, const std::string& text) {
    if (AlertViewController* alerts = PopUps::Current().Alerts())
        alerts->CreateAlert(title, text, AlertType::Information, {"OK"}, nullptr);
}

}  // namespace

// The buttons are hooked once here, while the pause listener comes and goes with OnEnable and
// OnDisable. A button the template left unset is skipped.
void StoreVIPItem::Awake() {
    TableViewCell::Awake();
    if (buyButton) _buy.value = buyButton->onClick.Subscribe([this] { BuyButtonAction(); });
    if (plus) _plus.value = plus->onClick.Subscribe([this] { OnPlusAction(); });
    if (minus) _minus.value = minus->onClick.Subscribe([this] { OnMinusAction(); });
    if (infoButton) _info.value = infoButton->onClick.Subscribe([this] { FlipButtonAction(); });
}

// Back from a pause, an expiring offer counts again from the server clock.
void StoreVIPItem::OnEnable() {
    _pause.value = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        // Going into the pause changes nothing, and an item that does not expire has no countdown
        // to restart.
        if (paused || !_vipData.is_expires) return;
        // Cancelled first, so that the old timer does not tick alongside the new one.
        engine::CancelInvoke(*this, STORE_VIP_ITEM_COUNTDOWN);
        SetPackTimer();
    });
}

void StoreVIPItem::OnDisable() { _pause.value = {}; }

void StoreVIPItem::SetUsable(const engine::Ref<engine::Button>& button, bool usable) const {
    if (button) button->SetInteractable(usable);
}

void StoreVIPItem::ShowNotice(const std::string& text) {
    SetShown(popup, true);
    if (popupText) popupText->SetText(text);
}

void StoreVIPItem::ShowQuantity() const {
    if (quatityText) quatityText->SetText(std::to_string(quantity));
}

void StoreVIPItem::SetData(const VIPData& vipData, const std::string& drivenFrom, SceneHandler* handler,
                           std::function<void()> buyButtonCallBack) {
    _sceneHandler = handler;
    _vipData = vipData;
    _drivenFrom = drivenFrom;
    // The same cell may be filled again, so the quantity, the notice and the stepper of the
    // previous item are reset first. The rules below call DisableButtons but do not turn the
    // stepper back on, so this reset has to precede them.
    quantity = 1;
    SetShown(popup, false);
    SetUsable(plus, true);
    SetUsable(minus, true);
    if (quatityText) quatityText->gameObject().SetActive(true);
    ShowQuantity();
    const bool box = vipData.type == StoreItemType::Boxes;
    SetView(vipData.item_name, vipData.price, box ? vipData.description : PackPurchaseRules::ShortDescription(vipData.description),
            vipData.isHighlight);
    SetShown(coinPanel, true);
    if (vipData.price == 0) DisableButtons();
    // A regular pack with is_dynamic 1 loses its stepper and loads the group counters. A pack_type
    // of "dynamic" loads the counters without this rule touching the stepper, and boxes do
    // neither.
    if (!box && vipData.is_dynamic == 1 && vipData.pack_type == "regular") {
        DisableButtons();
        GetAllCounters();
    } else if (!box && vipData.pack_type == "dynamic") {
        GetAllCounters();
    }
    if (cardCountText) cardCountText->SetText(std::to_string(vipData.count));
    if (cardText) cardText->SetText(box ? "PACKS" : "CARDS");
    if (perpackText) perpackText->SetText(box ? "PER BOX" : "PER PACK");
    SetShown(infoObject, !box);
    if (flipAnimator) flipAnimator->gameObject().SetActive(!box);
    if (!box) {
        if (longDescriptionText) longDescriptionText->SetText(vipData.long_description);
        isFlipped = vipData.isFlipped;
        SetShown(flipBackObject, isFlipped);
        SetShown(flipObject, !isFlipped);
    }
    // With 100 in total, 60 sold and 15 used, 25 remain; the stepper takes this as its stock
    // limit.
    remainingVIPPacks = vipData.total_count - vipData.sold_count - vipData.used_count;
    const bool offer = vipData.on_offer == 1;
    SetShown(offerPanel, offer);
    if (offer && offerTag) offerTag->SetText(fmt::format("{}% OFF", vipData.disc_pct));
    // The two panels exclude each other, and an offer takes precedence over the one-time mark.
    SetShown(oneTimeofferPanel, !offer && vipData.one_time_per_user == 1);
    if (!offer && vipData.one_time_per_user == 1) DisableButtons();
    // Only items with is_dynamic 0 can sell out here: 60 sold and 40 used of 100 close such a
    // cell, while the same counts leave a dynamic one open. This comes after the panel code
    // because it hides both panels again.
    if (vipData.sold_count + vipData.used_count >= vipData.total_count && vipData.is_dynamic == 0) {
        SetShown(offerPanel, false);
        SetShown(oneTimeofferPanel, false);
        DisableButtons();
        if (quatityText) quatityText->gameObject().SetActive(false);
        SetSatus(false);
    } else {
        // Not even one unit is affordable, so the stepper is locked. The buy button stays, and
        // Confirm reports the shortage if the user proceeds.
        if (vipData.price > GameServices::Current().UserCoins()) DisableButtons();
        SetSatus(true);
    }
    // An empty callback leaves the earlier one in place.
    if (buyButtonCallBack) mBuyButtonCallBack = std::move(buyButtonCallBack);
    // A countdown left from the previous item has to stop even when the new item does not expire.
    engine::CancelInvoke(*this, STORE_VIP_ITEM_COUNTDOWN);
    engine::GameObject* badge = timerText ? timerText->gameObject().parent() : nullptr;
    if (badge) badge->SetActive(vipData.is_expires);
    if (vipData.is_expires) SetPackTimer();
}

// Locks only the stepper. Buying depends on canPurchase, so a free or one-time item stays at a
// quantity of 1 and can still be bought.
void StoreVIPItem::DisableButtons() {
    SetUsable(plus, false);
    SetUsable(minus, false);
}

// The sold-out and buy panels are opposites, and canPurchase changes with them, so the purchase
// checks agree with what the cell shows.
void StoreVIPItem::SetSatus(bool status) {
    SetShown(soldOutPanel, !status);
    SetShown(buyButtonPanel, status);
    canPurchase = status;
}

void StoreVIPItem::OnPlusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // With 3 remaining, plus works at 1 and 2, and at 3 gives the not-available notice. With 10
    // remaining it stops at 5 with the maximum notice.
    if (remainingVIPPacks > 0 && quantity < remainingVIPPacks && quantity < MaxQuantity) {
        // The step is taken before the coin check, so the quantity shown may be one the user
        // cannot pay for; the notice says so, and Confirm checks again.
        ++quantity;
        if (quatityText) engine::Tweens::Scale(quatityText->transform(), {1.15f, 1.15f, 1}, 0.075f).SetLoops(2, engine::LoopType::Yoyo);
        // Coins short of the new quantity stop plus here.
        if (GameServices::Current().UserCoins() < VIPPurchaseRules::Deduction(_vipData, quantity)) {
            ShowNotice(VIPPurchaseRules::NotEnoughCoins(_vipData));
            SetUsable(plus, false);
        }
        SetUsable(minus, true);
    } else {
        ShowNotice(quantity >= MaxQuantity ? VIPPurchaseRules::MaximumNotice(_vipData) : VIPPurchaseRules::NotAvailable(_vipData));
        SetUsable(plus, false);
    }
    ShowQuantity();
}

void StoreVIPItem::OnMinusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The floor is 1: minus turns itself off there, and a later step up turns it on again.
    if (remainingVIPPacks <= 0 || quantity < 2) {
        SetUsable(minus, false);
        return;
    }
    --quantity;
    SetUsable(plus, true);
    // The notice goes only once the coins cover the lower quantity.
    if (GameServices::Current().UserCoins() >= VIPPurchaseRules::Deduction(_vipData, quantity)) SetShown(popup, false);
    ShowQuantity();
}

void StoreVIPItem::SetPackTimer() {
    APIHandler* api = GameServices::Current().api();
    // A server time past the expiry gives a negative remainder, which is raised to 0; without an
    // API the countdown starts from 0 as well.
    _countdown = PackCountdown(api ? std::max(0, _vipData.RemainingTime(api->GetCurrentTimeStamp())) : 0);
    engine::InvokeRepeating(*this, STORE_VIP_ITEM_COUNTDOWN, 0, 1, [this] { CountDown(); });
}

void StoreVIPItem::CountDown() {
    // When Tick returns false the repeating call is cancelled before the reload, so the end of an
    // offer does not ask for a reload every second.
    if (!_countdown.Tick()) {
        engine::CancelInvoke(*this, STORE_VIP_ITEM_COUNTDOWN);
        if (engine::GameObject* badge = timerText ? timerText->gameObject().parent() : nullptr) badge->SetActive(false);
        return RefreshPacks();
    }
    if (timerText) timerText->SetText(_countdown.Text());
}

void StoreVIPItem::FlipButtonAction() {
    if (_vipData.type == StoreItemType::Boxes) return;
    CellFlip::Toggle(*this, _vipData.isFlipped);
}

void StoreVIPItem::FlipBack() { CellFlip::Back(*this, _vipData.isFlipped); }

// Both faces change together here and in OnFlipBackAnimEvent, so one of them is shown and the
// other hidden after either event.
void StoreVIPItem::OnFlipAnimEvent() {
    SetShown(flipObject, false);
    SetShown(flipBackObject, true);
}

void StoreVIPItem::OnFlipBackAnimEvent() {
    SetShown(flipObject, true);
    SetShown(flipBackObject, false);
}

void StoreVIPItem::BuyButtonAction() {
    if (!canPurchase) return;
    // Asked at each tap and not stored by SetData, so a change of VIP status counts without
    // filling the cell again.
    if (!VIPManager::IsUserVIPEnabled()) {
        return Inform("VIP PACK", "RESERVED FOR VIP USERS\n\nA $$$ PURCHASE ON THE APP WILL GET YOU VIP STATUS");
    }
    if (_vipData.type == StoreItemType::Boxes) return ServerCheckSuccessBox();
    PackBuyButtonAction();
}

void StoreVIPItem::PackBuyButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (canPurchase) ServerCheckSuccessPack();
}

void StoreVIPItem::BoxBuyButtonAction() {
    if (canPurchase) ServerCheckSuccessBox();
}

void StoreVIPItem::ServerCheckSuccessPack() { Confirm(false); }

void StoreVIPItem::ServerCheckSuccessBox() { Confirm(true); }

void StoreVIPItem::Confirm(bool box) {
    scoreCoins = GameServices::Current().UserCoins();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = box ? "BUY BOX" : "BUY PACK";
    model.description = VIPPurchaseRules::Confirmation(_vipData, quantity);
    model.buttonTitles = {"CANCEL", "PROCEED"};
    model.alertType = AlertType::Confirmation;
    model.path = STORE_ALERT_PATH;
    // The answer may arrive after the cell is gone, so the callback holds a Ref and then does
    // nothing.
    model.buttonTapped = [self = engine::Ref(this), box](bool proceed) {
        if (!self) return;
        if (!proceed) return self->VIPPurchaseAnalytics("Cancel");
        // The coins are read afresh, as the balance may have changed while the alert was open. A
        // price of 200 at quantity 3 needs at least 600.
        if (self->_vipData.price * self->quantity <= GameServices::Current().UserCoins()) return self->StartRoad();
        Inform("INSUFFICIENT COINS", box ? "YOU DON'T HAVE ENOUGH COINS TO BUY THE BOX" : "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACK");
    };
    alerts->CreateAlert(std::move(model), true);
}

void StoreVIPItem::StartRoad() {
    switch (VIPPurchaseRules::RoadFor(_vipData)) {
        case VIPPurchaseRules::Road::Box: return CallBoxPurchaseWithCoinAPI();
        case VIPPurchaseRules::Road::Dynamic: return CallDynamicPackPurchaseAPI();
        case VIPPurchaseRules::Road::Group: return CallPackPurchaseWithCoinDynamicAPI();
        case VIPPurchaseRules::Road::Regular: return CallPackPurchaseWithCoinElseAPI();
    }
}

void StoreVIPItem::CheckForSoldCondition() {
    // The units just bought all leave the stock, not one whatever the quantity.
    if (_vipData.sold_count + _vipData.used_count + quantity >= _vipData.total_count && _vipData.is_dynamic == 0) {
        SetSatus(false);
        DisableButtons();
        if (quatityText) quatityText->gameObject().SetActive(false);
        return;
    }
    if (!plus || !minus || !quatityText) return;
    quantity = 1;
    ShowQuantity();
    SetUsable(plus, true);
    SetUsable(minus, true);
    SetShown(popup, false);
    // Compared after the reset to 1, so the price of a single unit decides whether plus stays
    // usable.
    if (GameServices::Current().UserCoins() < static_cast<int>(_vipData.price)) {
        ShowNotice(VIPPurchaseRules::NotEnoughCoins(_vipData));
        SetUsable(plus, false);
    }
}

void StoreVIPItem::RefreshPacks() { StoreView::ReloadSelectedBrand(); }

}  // namespace game
