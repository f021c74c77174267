#pragma once

#include "src/cardhunter/covers/ComboStepper.h"
#include "src/model/ComboDetail.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace game {

class StoreComboScrollView;

// One cell of the covers pop-up: a bundle, its quantity stepper, its flip and its purchase.
class StoreComboItem : public engine::Behaviour {
public:
    void SetDataForCombos(ComboDetail& combo, StoreComboScrollView* owner);

    void OnPlusAction();
    void OnMinusAction();
    void BuyAreanaButtonAction();
    // Turns the cell to its back (the description) or back to its front.
    void FlipButtonAction();
    void FlipBack();
    void OnFlipAnimEvent();
    void OnFlipBackAnimEvent();

    int quantity() const { return _stepper ? _stepper->quantity() : 1; }
    bool isFlipped = false;
    std::string dontHaveCoins = "YOU DON'T HAVE ENOUGH COINS TO BUY THE";

    // Set by the template.
    engine::Ref<engine::Text> nameText, descriptionText, countText, wordText, priceText, quatityText, popupText;
    engine::Ref<engine::Button> plus, minus, buyButton;
    engine::Ref<engine::GameObject> popup, flipObject, flipBackObject, coinPanel;

private:
    void ShowStepper();
    void Purchase(int bundles);
    void SendPurchase(int bundles);
    void Purchased(int bundles);

    ComboDetail* _combo = nullptr;  // owned by the pop-up's list, which outlives its cells
    engine::Ref<StoreComboScrollView> _owner;
    std::optional<ComboStepper> _stepper;
    CoinPurchase _purchase;  // the purchase under way, kept for a repeat after a lost reply
};

}  // namespace game
