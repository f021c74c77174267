/*
 * Shows one bundle in a covers cell and carries its purchase from the tap to the credited covers.
 * SetDataForCombos must come first, as it supplies the bundle and the stepper that the other
 * actions check for. A purchase runs from the confirmation alert through Purchase and SendPurchase
 * to Purchased, with the reply passed to the main thread. The stepper holds the quantity, and
 * ShowStepper copies its state to the widgets after each change.
 */
#include "src/cardhunter/covers/StoreComboItem.h"

#include "src/cardhunter/CardHunterAPI.h"
#include "src/cardhunter/CardHunterController.h"
#include "src/cardhunter/CardHunterSpinner.h"
#include "src/cardhunter/StoreComboScrollView.h"
#include "src/cardhunter/covers/CoverRules.h"
#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/purchases/ServerCoins.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/seams/PackReveal.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/core/seams/SharedTemplates.h"

#include <nlohmann/json.hpp>

namespace game {

void StoreComboItem::SetDataForCombos(ComboDetail& combo, StoreComboScrollView* owner) {
    // Only the address is kept, so the record must outlive its use by this cell. Flips are written
    // back to it, which lets a refilled cell show the same face.
    _combo = &combo;
    _owner = owner;
    if (nameText) nameText->SetText(combo.nm);
    if (descriptionText) descriptionText->SetText(combo.desc);
    const ComboContents contents = ComboContents::Of(combo);
    if (countText) countText->SetText(contents.count);
    if (wordText) wordText->SetText(contents.word);
    dontHaveCoins = contents.coinMessage;
    // A fresh stepper starts at one bundle with the coins held now. It takes the message set just
    // above, so the contents must be worked out first.
    _stepper.emplace(combo.price, combo.price_type == 1, GameServices::Current().UserCoins(), dontHaveCoins);
    if (priceText) priceText->SetText(combo.price == 0 ? "FREE" : std::to_string(combo.price));
    if (coinPanel) coinPanel->SetActive(combo.price_type == 1);
    isFlipped = combo.isFlipped;
    if (flipObject) flipObject->SetActive(!isFlipped);
    if (flipBackObject) flipBackObject->SetActive(isFlipped);
    ShowStepper();
}

void StoreComboItem::ShowStepper() {
    if (!_stepper) return;
    if (quatityText) quatityText->SetText(std::to_string(_stepper->quantity()));
    if (plus) plus->SetInteractable(_stepper->plusInteractable());
    if (minus) minus->SetInteractable(_stepper->minusInteractable());
    if (popup) popup->SetActive(_stepper->messageShown());
    if (popupText) popupText->SetText(_stepper->message());
}

void StoreComboItem::OnPlusAction() {
    if (!_stepper) return;
    _stepper->Plus();
    ShowStepper();
}

void StoreComboItem::OnMinusAction() {
    if (!_stepper) return;
    _stepper->Minus();
    ShowStepper();
}

void StoreComboItem::FlipButtonAction() {
    if (!_combo) return;
    if (isFlipped) return FlipBack();
    // This cell still counts as unflipped during the call, so a FlipBack on it returns at once.
    // Setting the flag earlier would let that call undo the flip.
    if (_owner) _owner->FlipBackAll();
    isFlipped = true;
    _combo->isFlipped = true;
    OnFlipAnimEvent();
}

void StoreComboItem::FlipBack() {
    if (!isFlipped || !_combo) return;
    isFlipped = false;
    _combo->isFlipped = false;
    OnFlipBackAnimEvent();
}

void StoreComboItem::OnFlipAnimEvent() {
    if (flipObject) flipObject->SetActive(false);
    if (flipBackObject) flipBackObject->SetActive(true);
}

void StoreComboItem::OnFlipBackAnimEvent() {
    if (flipObject) flipObject->SetActive(true);
    if (flipBackObject) flipBackObject->SetActive(false);
}

void StoreComboItem::BuyAreanaButtonAction() {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    AlertViewController* alerts = PopUps::Current().Alerts();
    if (!alerts || !_combo) return;
    // The number is fixed when the alert opens, so the purchase matches the quantity and cost the
    // user confirmed.
    const int bundles = quantity();
    AlertModel model;
    model.title = "BUY COMBO";
    model.description = CoverRules::BuyConfirmationText(*_combo, bundles);
    model.buttonTitles = {"Cancel", "Proceed"};
    model.alertType = AlertType::Confirmation;
    model.path = SignInTemplates::STORE_ALERT;
    model.buttonTapped = [self = engine::Ref(this), bundles](bool proceed) {
        if (proceed && self) self->Purchase(bundles);
    };
    alerts->CreateAlert(std::move(model), true);
}

void StoreComboItem::Purchase(int bundles) {
    if (!_combo) return;
    // Coins are read again after the confirmation, as they may have changed while the alert was
    // open. Three bundles at 200 need 600, multiplied as long long to avoid overflow.
    if (GameServices::Current().UserCoins() < static_cast<long long>(_combo->price) * bundles) {
        PopUps::Current().ShowCoinsPopUp("StoreCombo", "HeaderCoins", nullptr);
        return;
    }
    // A new id belongs to each confirmed purchase. It is begun here and not in SendPurchase,
    // because a reload calls that again and must keep the id.
    _purchase.BeginId();
    SendPurchase(bundles);
}

// RELOAD after a lost reply sends the same purchase id again: the server answers with the
// bundle it sold, or sells it once.
void StoreComboItem::SendPurchase(int bundles) {
    if (!_combo) return;
    Spinner::Current().StartOnPopUps();
    CardHunterAPI(GameServices::Current().api())
        .PurchaseCover(true, _combo->_id, bundles, _purchase.PurchaseId(),
                       [self = engine::Ref(this), bundles](bool ok, std::optional<CoverPurchaseResponse>, bool isTimeout) {
                           MainThreadQueue::Enqueue([self, ok, bundles, isTimeout] {
                               // Stopped before the Ref is tested, so the spinner ends even if the
                               // cell has gone in the meantime.
                               Spinner::Current().Stop();
                               if (!self) return;
                               if (ok) return self->Purchased(bundles);
                               if (isTimeout) ShowTimeoutAlert([self, bundles] {
                                   if (!self) return;
                                   // Marks the attempt as a repeat, which later makes Purchased
                                   // ask for the server's coins instead of subtracting the price
                                   // locally.
                                   self->_purchase.Repeat();
                                   self->SendPurchase(bundles);
                               });
                           });
                       });
}

void StoreComboItem::Purchased(int bundles) {
    const ComboDetail& combo = *_combo;
    // After a repeat the server's record tells the coins: the first try may have been charged.
    if (_purchase.IsRepeat()) ShowServerCoins();
    else if (DataHandler* data = GameServices::Current().data())
        data->AddLocalUserScore(CommonRewardType::Coins, -(bundles * combo.price), "Store_Combos", true);
    GameServices::Current().PlaySound(ESoundEffect::box_Opening);
    PackReveal* reveal = Offered<PackReveal>();
    // The top canvas, else the pop-up's own root.
    engine::GameObject* canvas = CardHunterTopCanvas();
    if (!canvas) {
        canvas = &gameObject();
        while (canvas->parent()) canvas = canvas->parent();
    }
    if (reveal) reveal->ShowRewardBox(*canvas, CoverRules::GetCoverType(combo.nm), nullptr, nullptr);
    if (CardHunterController* controller = CardHunterController::Instance.get()) {
        if (combo.b_cvrs > 0) {
            // Covers are counted per bundle: two bundles of 5 sleeves add 10.
            controller->SetBaseCovers(controller->baseCovers() + combo.b_cvrs * bundles);
        } else if (combo.i_cvrs > 0) {
            controller->SetInsertCovers(controller->insertCovers() + combo.i_cvrs * bundles);
        }
    }
    // The ordered type keeps Type ahead of Price in the event, where plain json would sort the
    // keys.
    nlohmann::ordered_json parameters;
    parameters["Type"] = combo.nm;
    parameters["Price"] = combo.price;
    AnalyticsManager::FireAnalyticsEvent("CoverPurchase", parameters);
    // The stepper does not touch the widgets itself, so ShowStepper has to follow to bring the
    // display back to one bundle.
    _stepper->Purchased();
    ShowStepper();
}

}  // namespace game
