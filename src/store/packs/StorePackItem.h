#pragma once

#include "src/model/Card.h"
#include "src/model/CollectionCounters.h"
#include "src/model/PackDetail.h"
#include "src/store/packs/PackCountdown.h"
#include "src/store/packs/PackStepper.h"
#include "src/store/cells/StoreItemCells.h"
#include "src/net/CoinPurchase.h"

#include "engine/anim/Animator.h"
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
struct PackPurchaseResponse;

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
    // A purchase whose reply was lost after its cell went may have gone through: the coins are
    // read again and an open MY PACKS lists again, where a bought pack waits unopened.
    static void AfterLostPurchase();
    void ShowPackAnimation(std::vector<Card> cards, const PackDetail& purchasedPack);
    void CheckForSoldCondition();
    void SetStatus(bool status);
    void DisableButtons();
    void PackPurchaseAnalytics(const std::string& status);
    void SetPackTimer();
    void CountDown();
    // Dynamic packs: the user's counters of the pack's first group (StorePackCounters.cpp).
    void GetAllCounters();
    void RefreshPacks();
    void FlipButtonAction();
    void FlipBack();
    void OnFlipAnimEvent();
    void OnFlipBackAnimEvent();

    engine::Ref<engine::Button> plus, minus;           // set by the template
    engine::Ref<engine::Text> quatityText;             // set by the template
    engine::Ref<engine::GameObject> popup;             // the notice; set by the template
    engine::Ref<engine::Text> popupText;               // set by the template
    engine::Ref<engine::GameObject> soldOutPanel;      // set by the template
    engine::Ref<engine::GameObject> buyButtonPanel;    // set by the template
    engine::Ref<engine::Button> buyButton;             // set by the template
    engine::Ref<engine::Text> timerText;               // its parent is the countdown badge; set by the template
    engine::Ref<engine::GameObject> flipObject, flipBackObject;  // the faces; set by the template
    engine::Ref<engine::Animator> flipAnimator;                  // set by the template
    engine::Ref<engine::Text> longDescriptionText;               // the back face; set by the template
    engine::Ref<engine::Button> infoButton;                      // turns the cell; set by the template
    engine::Ref<engine::Text> cardCountText;                     // set by the template
    engine::Ref<engine::GameObject> offerPanel, oneTimeofferPanel;  // the badges; set by the template
    engine::Ref<engine::Text> offerTag;                          // "{0}% OFF"; set by the template

    PackDetail _packData;
    std::function<void()> mBuyButtonCallBack;  // run after a purchase outside the store (closes the pop-up)
    bool canPurchase = true;
    int remainingPacks = 0;
    int scoreCoins = 0;
    int _remaingCount = 0;
    int percent = 0;
    int _totalCount = 0;
    int userHavingCardsCount = 0;
    float percentage = 0;
    std::vector<GroupCounter> groupCounter;
    bool isFlipped = false;

    int quantity() const { return _stepper.quantity(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStepper();
    void LoadAnimation();
    void OnCounters(const std::vector<GroupCounter>& counters);
    void SendPurchase(const std::string& body);
    void OnLostPurchase();
    void OnPurchased(const PackPurchaseResponse& reply);

    PackStepper _stepper{0, 0, 0};
    PackCountdown _countdown;
    CoinPurchase _purchase;   // the purchase under way, kept for a repeat after a lost reply
    int _boughtQuantity = 1;  // the packs that purchase asked for
    engine::detail::NotCopied<engine::Subscription> _buy, _plus, _minus, _info;
    engine::detail::NotCopied<engine::Subscription> _resume;
};

}  // namespace game
