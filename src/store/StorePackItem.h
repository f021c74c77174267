#pragma once

#include "src/model/Card.h"
#include "src/model/PackDetail.h"
#include "src/store/PackCountdown.h"
#include "src/store/PackStepper.h"
#include "src/store/StoreItemCells.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class SceneHandler;

// A catalogue pack of a brand, or of the pack pop-up: its stepper and the purchase with coins,
// from the confirmation to the reveal of the cards bought.
class StorePackItem : public StoreItemCell {
public:
    static constexpr const char* REVEAL_PATH = "Prefabs/Store/StorePackAnimSet";

    void SetData(const PackDetail& pack, const std::string& drivenFrom, SceneHandler* handler,
                 std::function<void()> buyCallback);

    void BuyButtonAction();
    void OnPlusAction();
    void OnMinusAction();
    // The steps of the purchase road, in order.
    void OnBuyConfirmed();
    void PurchaseSuccess(const PackDetail& purchasedPack, const std::vector<std::string>& pack_ids);
    void ShowPackAnimation(std::vector<Card> cards, const PackDetail& purchasedPack);
    void CheckForSoldCondition();
    void SetStatus(bool status);
    void DisableButtons();
    void PackPurchaseAnalytics(const std::string& status);
    void SetPackTimer();
    void CountDown();

    engine::Ref<engine::Button> plus, minus;           // set by the template
    engine::Ref<engine::Text> quatityText;             // set by the template
    engine::Ref<engine::GameObject> popup;             // the notice; set by the template
    engine::Ref<engine::Text> popupText;               // set by the template
    engine::Ref<engine::GameObject> soldOutPanel;      // set by the template
    engine::Ref<engine::GameObject> buyButtonPanel;    // set by the template
    engine::Ref<engine::Button> buyButton;             // set by the template
    engine::Ref<engine::Text> timerText;               // its parent is the countdown badge; set by the template

    PackDetail _packData;
    std::function<void()> mBuyButtonCallBack;  // run after a purchase outside the store (closes the pop-up)
    bool canPurchase = true;
    int remainingPacks = 0;
    int scoreCoins = 0;
    int _remaingCount = 0;
    int percent = 0;

    int quantity() const { return _stepper.quantity(); }

protected:
    void Awake() override;

private:
    int UserCoins() const;
    void ShowStepper();
    void StartSpinner() const;
    static void StopSpinner();
    void LoadAnimation(std::vector<Card> cards, const std::string& packId);

    PackStepper _stepper{0, 0, 0};
    PackCountdown _countdown;
    std::shared_ptr<engine::Sprite> _revealFull, _revealStrip;  // the pack art, until the reveal starts
    engine::detail::NotCopied<engine::Subscription> _buy, _plus, _minus;
};

}  // namespace game
