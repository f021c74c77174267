/*
 * Runs one box cell of the store, from choosing a quantity to opening the bought box. Filling the
 * cell resets the stepper and decides whether the box can be bought; a tap on buy then passes
 * through a coin check, a confirmation and the server request. The reply comes back on the main
 * thread, where coins are settled, the box opens and the stock is looked at again. Replies and
 * alerts can outlast the cell, so their callbacks hold a Ref and test it.
 */
#include "src/store/boxes/StoreBoxItem.h"

#include "src/base/MainThreadQueue.h"
#include "src/base/UrlFileName.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/core/services/MediaCache.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/model/PackRecords.h"
#include "src/net/APIHandler.h"
#include "src/store/StoreAlertPath.h"
#include "src/store/boxes/Box.h"
#include "src/store/boxes/BoxPurchaseRules.h"
#include "src/store/brands/BrandItem.h"
#include "src/store/StoreAPI.h"
#include "src/store/packs/StorePackItem.h"
#include "src/ui/ShownObject.h"

#include "engine/device/DeviceFolders.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

// The name under which the repeating call is started and cancelled; both sides must use the same
// one.
constexpr char COUNTDOWN[] = "CountDown";

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (button) button->SetInteractable(usable);
}

void ShowCoinsPopUp() {
    PopUps::Current().ShowCoinsPopUp("StoreBox", "Box", nullptr);
}

}  // namespace

void StoreBoxItem::Awake() {
    TableViewCell::Awake();
    if (buyButton) _buy.value = buyButton->onClick.Subscribe([this] { BuyButtonAction(); });
    if (plus) _plus.value = plus->onClick.Subscribe([this] { OnPlusAction(); });
    if (minus) _minus.value = minus->onClick.Subscribe([this] { OnMinusAction(); });
}

// Every part is reset before the box's own conditions are applied, because the cell may have shown
// another box before. Later steps only take away what the reset allowed.
void StoreBoxItem::SetData(const BoxData& box, const std::string& drivenFrom, SceneHandler* handler) {
    _boxData = box;
    _drivenFrom = drivenFrom;
    _sceneHandler = handler;
    SetView(box.box_name, box.price, box.box_description, box.isHighlight);
    quantity = 1;
    SetNotice("");
    SetUsable(plus, true);
    SetUsable(minus, true);
    if (quatityText) quatityText->gameObject().SetActive(true);
    // Free boxes and boxes sold once per user stay at a quantity of 1, since both stepper buttons
    // are off.
    if (box.price == 0 || box.one_time_per_user == 1) DisableButtons();
    const bool soldOut = BoxPurchaseRules::BoxesLeft(box) <= 0;
    if (soldOut) {
        DisableButtons();
        if (quatityText) quatityText->gameObject().SetActive(false);
    } else if (box.price > GameServices::Current().UserCoins()) {
        DisableButtons();
    }
    SetStatus(!soldOut);
    ShowQuantity();
    // A countdown left from the earlier box must stop even when the new one does not expire.
    engine::CancelInvoke(*this, COUNTDOWN);
    if (timerText && timerText->gameObject().parent()) timerText->gameObject().parent()->SetActive(box.is_expires);
    if (box.is_expires) SetBoxTimer();
}

void StoreBoxItem::ShowQuantity() {
    if (quatityText) quatityText->SetText(std::to_string(quantity));
}

// Empty text hides the popup and leaves its old words in place, unseen.
void StoreBoxItem::SetNotice(const std::string& text) {
    SetShown(popup, !text.empty());
    if (popupText && !text.empty()) popupText->SetText(text);
}

// Keeps the panels and the canPurchase flag in step, so set the flag through here and not by
// itself.
void StoreBoxItem::SetStatus(bool status) {
    SetShown(soldOutPanel, !status);
    SetShown(buyButtonPanel, status);
    canPurchase = status;
}

void StoreBoxItem::DisableButtons() {
    SetUsable(plus, false);
    SetUsable(minus, false);
}

void StoreBoxItem::OnPlusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (BoxPurchaseRules::CanAddOne(_boxData, quantity)) {
        ++quantity;
        // The step is taken before the coins are compared. With 250 coins and a price of 100,
        // going from 2 to 3 costs 300: the quantity stays at 3, plus goes off and the coins popup
        // opens. Buying at 3 meets the same popup again until minus is tapped.
        if (BoxPurchaseRules::Cost(_boxData, quantity) > GameServices::Current().UserCoins()) {
            SetUsable(plus, false);
            ShowCoinsPopUp();
        }
        SetUsable(minus, true);
    } else {
        SetNotice(BoxPurchaseRules::LimitNotice(_boxData, quantity));
        SetUsable(plus, false);
    }
    ShowQuantity();
}

void StoreBoxItem::OnMinusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // Minus is not switched off on reaching 1 but on the next tap after that, which changes
    // nothing else.
    if (BoxPurchaseRules::BoxesLeft(_boxData) <= 0 || quantity < 2) {
        SetUsable(minus, false);
    } else {
        --quantity;
        SetUsable(plus, true);
        // The notice goes once the lower quantity can be paid for; until then it stays.
        if (BoxPurchaseRules::Cost(_boxData, quantity) <= GameServices::Current().UserCoins()) SetNotice("");
    }
    ShowQuantity();
}

void StoreBoxItem::BuyButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (canPurchase) ServerCheckSuccess();
}

// Coins are read afresh here, since the balance may have changed after the cell was filled.
// Without an alert controller nothing is bought.
void StoreBoxItem::ServerCheckSuccess() {
    scoreCoins = GameServices::Current().UserCoins();
    if (BoxPurchaseRules::Cost(_boxData, quantity) > scoreCoins) return ShowCoinsPopUp();
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "BUY BOX";
    model.description = BoxPurchaseRules::Confirmation(_boxData, quantity);
    model.buttonTitles = {"CANCEL", "BUY"};
    model.alertType = AlertType::Confirmation;
    model.path = STORE_ALERT_PATH;
    model.buttonTapped = [self = engine::Ref(this)](bool buy) {
        if (!self) return;
        if (!buy) return self->BoxPurchaseAnalytics("Cancel");
        // The cost is tested a second time because coins can change while the alert is open.
        if (BoxPurchaseRules::Cost(self->_boxData, self->quantity) <= GameServices::Current().UserCoins()) self->CallBoxPurchaseWithCoinAPI();
    };
    alerts->CreateAlert(std::move(model), true);
}

void StoreBoxItem::CallBoxPurchaseWithCoinAPI() {
    // Kept apart from quantity because the stepper may move before the reply comes, and the charge
    // must match what was asked for.
    _boughtQuantity = quantity;
    // Begin starts a new purchase; sending again after a lost reply goes through Repeat, so this
    // method must not be used for that.
    SendBoxPurchase(_purchase.Begin(BoxPurchaseRules::PurchaseBody(_boxData, quantity)));
}

// A reply that never came is sent again under the same purchase id on RELOAD: the server
// answers with the box it sold, or sells it once.
void StoreBoxItem::SendBoxPurchase(const std::string& body) {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    StoreAPI(api).PurchaseBoxWithCoins(
        true, body,
        [self = engine::Ref(this)](bool ok, std::vector<PackDetail> packs, std::optional<BoxPurchaseResponse>, bool isTimeout) {
            // The reply is handed to the main thread before any object or screen is touched.
            MainThreadQueue::Enqueue([self, ok, isTimeout, packs = std::move(packs)] {
                // Stopped before the cell is tested, or the spinner would stay up when the cell is
                // gone.
                Spinner::Current().Stop();
                if (!self) {
                    // With the cell gone there is nobody to offer RELOAD, so a lost reply is
                    // handed to the shared pack handling.
                    if (isTimeout) StorePackItem::AfterLostPurchase();
                    return;
                }
                if (ok) {
                    // After a repeat the server's record tells the coins: the first try may have been charged.
                    if (self->_purchase.IsRepeat()) {
                        ShowServerCoins();
                    } else if (DataHandler* data = GameServices::Current().data()) {
                        // On a first try the cost is taken from the local coins as a negative
                        // score: 2 boxes at 100 add -200.
                        data->AddLocalUserScore(CommonRewardType::Coins,
                                                -BoxPurchaseRules::Cost(self->_boxData, self->_boughtQuantity), "Store_Box", true);
                    }
                    return self->OpenBoxAnimation(packs);
                }
                // A timeout is not reported as a failure, because the outcome is still unknown.
                if (isTimeout) return ShowTimeoutAlert([self] { if (self) self->SendBoxPurchase(self->_purchase.Repeat()); });
                self->BoxPurchaseAnalytics("Fail");
            });
        });
}

void StoreBoxItem::OpenBoxAnimation(const std::vector<PackDetail>& packs) {
    // Reported first, because CheckForSoldCondition puts quantity back to 1 and the event would
    // then carry the wrong number.
    BoxPurchaseAnalytics("Success");
    // The VIP time is passed in seconds: 2 hours become 7200.
    Box::OpenBought(packs, _boxData.box_color, _boxData.no_of_vip_hours * 3600, _boxData.abs_side2_image_url);
    CheckForSoldCondition();
}

void StoreBoxItem::CheckForSoldCondition() {
    // The boxes just bought all leave the stock, not one whatever the quantity.
    if (_boxData.box_sold_count + _boxData.box_used_count + quantity >= _boxData.box_created_count) {
        SetStatus(false);
        DisableButtons();
        if (quatityText) quatityText->gameObject().SetActive(false);
        return;
    }
    quantity = 1;
    ShowQuantity();
    // For other price types the stepper and the notice stay as they were.
    if (_boxData.price_type == "coins") {
        SetUsable(plus, true);
        SetUsable(minus, true);
        SetNotice("");
    }
}

// Quantity and total are read from the stepper at the moment of the call, so call this before the
// quantity is changed.
void StoreBoxItem::BoxPurchaseAnalytics(const std::string& status) {
    nlohmann::ordered_json parameters;
    parameters["Status"] = status;
    parameters["StoreDrivenFrom"] = _drivenFrom;
    parameters["PurchaseThrough"] = _boxData.price_type == "coins" ? "Coins" : "IAP";
    parameters["BoxName"] = _boxData.box_name;
    parameters["BoxPrice"] = _boxData.price;
    parameters["Quantity"] = quantity;
    parameters["TotalPrice"] = _boxData.price * quantity;
    if (_boxData.expires_at > 0) parameters["Timer"] = "YES";
    AnalyticsManager::FireAnalyticsEvent("Box", parameters);
}

void StoreBoxItem::SetBoxTimer() {
    APIHandler* api = GameServices::Current().api();
    // Without the API there is no server time to measure against, and the countdown starts from 0.
    const int remaining = api ? _boxData.RemainingTime(api->GetCurrentTimeStamp()) : 0;
    _countdown = PackCountdown(remaining);
    // The first call has no delay, so the text is filled at once and then renewed each second.
    engine::InvokeRepeating(*this, COUNTDOWN, 0, 1, [this] { CountDown(); });
}

void StoreBoxItem::CountDown() {
    engine::GameObject* badge = timerText ? timerText->gameObject().parent() : nullptr;
    // When the countdown is over the repeat cancels itself and the badge, which is the text's
    // parent, is hidden along with the text.
    if (!_countdown.Tick()) {
        engine::CancelInvoke(*this, COUNTDOWN);
        if (badge) badge->SetActive(false);
        return;
    }
    if (timerText) timerText->SetText(_countdown.Text());
}

}  // namespace game
