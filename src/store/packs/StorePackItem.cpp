/*
 * Fills a pack cell from its record and keeps its quantity buttons, sold-out state and sale
 * countdown up to date. SetData is the entry: it stores the pack, builds a new stepper, settles
 * which buttons may work and starts the timer if the pack expires. Later taps change the stepper,
 * and ShowStepper then copies its state to the screen, so a change to the stepper shows only after
 * that call. The countdown runs as a named repeating call, which must be cancelled before another
 * is started.
 */
#include "src/store/packs/StorePackItem.h"

#include "src/core/GameServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/net/APIHandler.h"
#include "src/store/packs/PackPurchaseRules.h"
#include "src/ui/ShownObject.h"

#include "engine/device/AppLifecycle.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {

namespace {

constexpr char STORE_PACK_ITEM_COUNTDOWN[] = "CountDown";

void SetPackUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (button) button->SetInteractable(usable);
}

}  // namespace

void StorePackItem::Awake() {
    TableViewCell::Awake();
    // The callbacks hold a bare this, so each subscription is kept in a member of the cell.
    if (buyButton) _buy.value = buyButton->onClick.Subscribe([this] { BuyButtonAction(); });
    if (plus) _plus.value = plus->onClick.Subscribe([this] { OnPlusAction(); });
    if (minus) _minus.value = minus->onClick.Subscribe([this] { OnMinusAction(); });
    if (infoButton) _info.value = infoButton->onClick.Subscribe([this] { FlipButtonAction(); });
}

void StorePackItem::OnEnable() {
    // Back from a pause the sale countdown starts again from the server clock: no ticks ran meanwhile.
    _resume.value = engine::AppLifecycle::Instance().onPause.Subscribe([this](bool paused) {
        // Acts on the return, not on the pause itself, and only for a pack whose sale ends.
        if (paused || !_packData.is_expires) return;
        engine::CancelInvoke(*this, STORE_PACK_ITEM_COUNTDOWN);
        SetPackTimer();
    });
}

// Pairs with OnEnable, so a disabled cell no longer restarts its countdown on a resume.
void StorePackItem::OnDisable() { _resume.value.Release(); }

void StorePackItem::SetData(const PackDetail& pack, const std::string& drivenFrom, SceneHandler* handler,
                            std::function<void()> buyCallback) {
    _packData = pack;
    _drivenFrom = drivenFrom;
    _sceneHandler = handler;
    SetView(pack.pack_name, pack.pack_price, PackPurchaseRules::ShortDescription(pack.pack_description),
            pack.isHighlight);
    if (cardCountText) cardCountText->SetText(std::to_string(pack.no_of_cards));
    // The upper bound of the stepper: 100 packs with 97 sold and 1 used leave 2, and plus stops
    // there.
    remainingPacks = pack.pack_count - pack.pack_sold_count - pack.pack_used_count;
    _stepper = PackStepper(remainingPacks, pack.pack_price, GameServices::Current().UserCoins());
    // The constructor does not compare price and coins; Reset does, and sets the notice and the
    // plus button to match. It also enables both buttons, so the Disable calls below must come
    // after it.
    _stepper.Reset(GameServices::Current().UserCoins());
    if (quatityText) quatityText->gameObject().SetActive(true);
    // A free pack stays at a quantity of one, as do the regular dynamic and one-time packs below.
    if (pack.price_type == "coins" && pack.pack_price == 0) _stepper.Disable();
    if ((pack.is_dynamic == 1 && pack.pack_type == "regular") || (pack.on_offer != 1 && pack.one_time_per_user))
        _stepper.Disable();
    // The counts arrive later, through OnCounters, and may reload the list.
    if ((pack.is_dynamic == 1 && pack.pack_type == "regular") || pack.pack_type == "dynamic") GetAllCounters();
    if (longDescriptionText) longDescriptionText->SetText(pack.pack_long_description);
    isFlipped = pack.isFlipped;
    if (flipObject) flipObject->SetActive(!isFlipped);
    if (flipBackObject) flipBackObject->SetActive(isFlipped);
    const PackPurchaseRules::Badges badges = PackPurchaseRules::BadgesFor(pack);
    SetShown(offerPanel, badges.offer);
    if (offerTag && badges.offer) offerTag->SetText(badges.offerText);
    SetShown(oneTimeofferPanel, badges.oneTime);
    const bool soldOut = PackPurchaseRules::SoldOut(pack);
    if (soldOut) {
        _stepper.Disable();
        if (quatityText) quatityText->gameObject().SetActive(false);
    } else if (pack.pack_price > GameServices::Current().UserCoins()) {
        // Disable leaves the notice alone, so the one Reset set about missing coins still shows.
        _stepper.Disable();
    }
    SetStatus(!soldOut);
    ShowStepper();
    // An empty callback does not clear the one set before.
    if (buyCallback) mBuyButtonCallBack = std::move(buyCallback);
    // A cell filled a second time may still be ticking for its previous pack, so that call is
    // stopped even when the new pack has no timer.
    engine::CancelInvoke(*this, STORE_PACK_ITEM_COUNTDOWN);
    if (timerText && timerText->gameObject().parent()) timerText->gameObject().parent()->SetActive(pack.is_expires);
    if (pack.is_expires) SetPackTimer();
}

void StorePackItem::SetPackTimer() {
    APIHandler* api = GameServices::Current().api();
    // The time left is taken from the API's time stamp; without an API the countdown starts from
    // 0.
    _countdown = PackCountdown(api ? _packData.RemainingTime(api->GetCurrentTimeStamp()) : 0);
    // The first call comes with no delay, so the text is set at once and not after a second; that
    // call already takes one second off.
    engine::InvokeRepeating(*this, STORE_PACK_ITEM_COUNTDOWN, 0, 1, [this] { CountDown(); });
}

void StorePackItem::CountDown() {
    engine::GameObject* badge = timerText ? timerText->gameObject().parent() : nullptr;
    if (!_countdown.Tick()) {
        // Stopped before the reload, so the finished countdown cannot ask for the reload again
        // each second.
        engine::CancelInvoke(*this, STORE_PACK_ITEM_COUNTDOWN);
        if (badge) badge->SetActive(false);
        return RefreshPacks();
    }
    if (timerText) timerText->SetText(_countdown.Text());
}

void StorePackItem::ShowStepper() {
    if (quatityText) quatityText->SetText(std::to_string(_stepper.quantity()));
    SetPackUsable(plus, _stepper.plusEnabled());
    SetPackUsable(minus, _stepper.minusEnabled());
    SetShown(popup, !_stepper.notice().empty());
    if (popupText && !_stepper.notice().empty()) popupText->SetText(_stepper.notice());
}

void StorePackItem::SetStatus(bool status) {
    SetShown(soldOutPanel, !status);
    SetShown(buyButtonPanel, status);
    // BuyButtonAction checks this flag, so a sold-out cell refuses a tap even if its button is
    // still reached.
    canPurchase = status;
}

void StorePackItem::DisableButtons() {
    _stepper.Disable();
    ShowStepper();
}

void StorePackItem::OnPlusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    // The result is not needed: a refused step can still change the notice or the buttons, and
    // ShowStepper reads both.
    _stepper.Plus();
    ShowStepper();
}

void StorePackItem::OnMinusAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    _stepper.Minus();
    ShowStepper();
}

void StorePackItem::CheckForSoldCondition() {
    // One unit of stock per purchase would let a cell sell what is no longer there: count the
    // packs just bought.
    const bool soldOut =
        _packData.pack_sold_count + _packData.pack_used_count + _stepper.quantity() >= _packData.pack_count &&
        _packData.is_dynamic == 0;
    // With 10 packs, 7 sold, 1 used and 2 just bought, the sum reaches 10 and the cell closes.
    // With 1 bought it is 9, and the stepper goes back to one pack with the coins the user has
    // now.
    if (soldOut) {
        SetStatus(false);
        _stepper.Disable();
        if (quatityText) quatityText->gameObject().SetActive(false);
    } else {
        _stepper.Reset(GameServices::Current().UserCoins());
    }
    ShowStepper();
}

}  // namespace game
