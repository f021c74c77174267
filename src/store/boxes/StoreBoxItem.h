#pragma once

#include "src/model/BoxData.h"
#include "src/store/packs/PackCountdown.h"
#include "src/store/cells/StoreItemCells.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class SceneHandler;

// A box of the BOXES tab: its stepper, bounded by the packs bought at once, and the purchase
// with coins that ends in the box opening; the packs go to the owned packs.
class StoreBoxItem : public StoreItemCell {
public:
    void SetData(const BoxData& box, const std::string& drivenFrom, SceneHandler* handler);

    void BuyButtonAction();
    void OnPlusAction();
    void OnMinusAction();
    void ServerCheckSuccess();
    void CallBoxPurchaseWithCoinAPI();
    void OpenBoxAnimation(const std::vector<PackDetail>& packs);
    void CheckForSoldCondition();
    void SetStatus(bool status);
    void DisableButtons();
    void BoxPurchaseAnalytics(const std::string& status);
    void SetBoxTimer();
    void CountDown();

    engine::Ref<engine::Button> plus, minus, buyButton;  // set by the template
    engine::Ref<engine::Text> quatityText, popupText, timerText;  // set by the template
    engine::Ref<engine::GameObject> popup, soldOutPanel, buyButtonPanel;  // set by the template

    BoxData _boxData;
    bool canPurchase = true;
    int quantity = 1;
    int scoreCoins = 0;

protected:
    void Awake() override;

private:
    void ShowQuantity();
    void SetNotice(const std::string& text);
    void SendBoxPurchase(const std::string& body);

    PackCountdown _countdown;
    CoinPurchase _purchase;   // the purchase under way, kept for a repeat after a lost reply
    int _boughtQuantity = 1;  // the boxes that purchase asked for
    engine::detail::NotCopied<engine::Subscription> _buy, _plus, _minus;
};

}  // namespace game
