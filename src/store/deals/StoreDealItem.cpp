/*
 * Runs one deal cell: its texts, timer, flip and BUY. Load copies the deal into _item, which the
 * other methods then read, and starts the timer through SetTimerView. The timer calls CountDown
 * each second in clock mode until the time is spent, and the panel is then refreshed. A flip is
 * kept in isFlipped, in _item and in the panel, and Turn updates all three together.
 */
#include "src/store/deals/StoreDealItem.h"

#include "src/base/TextCase.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/PopUps.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/store/deals/DealStock.h"
#include "src/store/deals/StoreDealsScrollView.h"

#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

void StoreDealItem::OnEnable() {
    // The handler holds a Ref and not a bare pointer, so it can tell when the cell is gone. The id
    // check skips a cell that has had no deal loaded yet.
    _pause = engine::AppLifecycle::Instance().onPause.Add([self = engine::Ref<StoreDealItem>(this)](bool paused) {
        // Back from a pause, the time left is what the server clock says.
        if (self && !paused && !self->_item._id.empty()) self->SetTimerView();
    });
}

// Undoes what OnEnable and the timer set up, so a disabled cell neither hears of pauses nor counts
// down.
void StoreDealItem::OnDisable() {
    engine::AppLifecycle::Instance().onPause.Unsubscribe(_pause);
    _pause = 0;
    engine::CancelInvoke(*this, "CountDown");
}

void StoreDealItem::Load(const StoreDealData& dealModel, const std::string& drivenFrom) {
    _item = dealModel;
    _drivenFrom = drivenFrom;
    if (dealTypeText) dealTypeText->SetText(ToUpper(_item.nm));
    if (descriptionText) descriptionText->SetText(_item.desc);
    if (oneTimeObject) oneTimeObject->SetActive(_item.oneTimeOffer == 1);
    if (priceText) priceText->SetText(DealTexts::StorePrice(_item.price));
    // The flip state comes from the deal and the faces are set directly, with no animation, so a
    // reloaded cell shows the side it was left on.
    isFlipped = _item.isFlipped;
    if (flipObject) flipObject->SetActive(!isFlipped);
    if (flipBackObject) flipBackObject->SetActive(isFlipped);
    SetVipBadge();
    SetTimerView();
}

void StoreDealItem::SetVipBadge() {
    if (!vipBonusImage) return;
    vipBonusImage->SetActive(_item.no_of_vip_hours > 0);
    // Without VIP hours the badge is hidden, so its texts need no update.
    if (_item.no_of_vip_hours <= 0) return;
    if (vipText) vipText->SetText(CoinBundleTexts::VipText(_item.no_of_vip_hours, _item.reward_multiplier));
    const bool bonus = _item.reward_multiplier > 1;
    if (vipMultiplierText) {
        if (engine::GameObject* holder = vipMultiplierText->gameObject().parent()) holder->SetActive(bonus);
        if (bonus) vipMultiplierText->SetText(CoinBundleTexts::MultiplierText(_item.reward_multiplier));
    }
}

// Cancels the old repeat first, so that calling this again, as after a pause, never leaves two
// countdowns taking a second each. With 90000 seconds left it shows "2 Days" and sets no repeat;
// with 3600 it shows a clock and ticks each second; with 0 the timer is hidden.
void StoreDealItem::SetTimerView() {
    engine::CancelInvoke(*this, "CountDown");
    countdown.Start(_item.RemainingTime(GameServices::Current().ServerNow()));
    if (timerObject) timerObject->SetActive(countdown.mode() != DealCountdown::Mode::Hidden);
    if (dealTimerText) dealTimerText->SetText(countdown.Text());
    if (countdown.Ticks()) engine::InvokeRepeating(*this, "CountDown", 1, 1, [this] { CountDown(); });
}

void StoreDealItem::CountDown() {
    // Tick returns true just once, on the second that spends the clock; until then only the text
    // changes.
    if (!countdown.Tick()) {
        if (dealTimerText) dealTimerText->SetText(countdown.Text());
        return;
    }
    engine::CancelInvoke(*this, "CountDown");
    if (timerObject) timerObject->SetActive(false);
    if (auto* panel = StoreDealsScrollView::Holding(gameObject())) panel->Refresh(_item);
}

// A turned cell simply turns back. Otherwise the panel's other cells are turned back before this
// one, and a cell outside a panel just turns itself.
void StoreDealItem::FlipButtonAction() {
    if (isFlipped) return Turn(false);
    // At most one cell is turned: the others of the grid turn back first.
    if (auto* panel = StoreDealsScrollView::Holding(gameObject()))
        for (StoreDealItem* other : panel->gameObject().GetComponentsInChildren<StoreDealItem>())
            if (other != this && other->isFlipped) other->Turn(false);
    Turn(true);
}

void StoreDealItem::Turn(bool flipped) {
    isFlipped = flipped;
    _item.isFlipped = flipped;
    // The panel is told by deal id, so its own record of the flip agrees with the cell's.
    if (auto* panel = StoreDealsScrollView::Holding(gameObject())) panel->SetFlipped(_item._id, flipped);
    if (flipAnimator) flipAnimator->SetTrigger(flipped ? "Flip" : "FlipBack");
    // The animation's event lands at once: the cell has no clip of its own.
    flipped ? OnFlipped() : OnFlippedBack();
}

void StoreDealItem::OnFlipped() {
    if (flipObject) flipObject->SetActive(false);
    if (flipBackObject) flipBackObject->SetActive(true);
}

void StoreDealItem::OnFlippedBack() {
    if (flipObject) flipObject->SetActive(true);
    if (flipBackObject) flipBackObject->SetActive(false);
}

// Does nothing until the onboarding is finished. The stock is asked for only after BUY is chosen
// in the alert, not on this tap.
void StoreDealItem::OnBuyButtonAction() {
    if (!GameServices::Current().OnboardingFinished()) return;
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts) return;
    AlertModel model;
    model.title = "BUY DEAL";
    model.description = DealTexts::PurchaseDescription(_item);
    model.alertType = AlertType::Confirmation;
    model.buttonTitles = {"CANCEL", "BUY"};
    model.path = DealStock::PURCHASE_ALERT_PATH;
    // Copies the id so that the callback needs neither the cell nor its _item, which Load may have
    // replaced by then.
    model.buttonTapped = [id = _item._id](bool buy) {
        if (buy) DealStock::Check(id);
    };
    alerts->CreateAlert(std::move(model), false);
}

}  // namespace game
