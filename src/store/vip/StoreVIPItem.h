#pragma once

#include "src/model/Card.h"
#include "src/model/CollectionCounters.h"
#include "src/model/PackDetail.h"
#include "src/model/UnlockedGroups.h"
#include "src/store/packs/PackCountdown.h"
#include "src/store/cells/StoreItemCells.h"
#include "src/store/vip/VIPData.h"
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

// A VIP pack or box of the VIP tab: its stepper, offer timer and flip; the VIP gate and the
// confirmation; then one of four coin-purchase roads, the opening and the reveal or the box;
// and the progress of the groups its packs fill.
class StoreVIPItem : public StoreItemCell {
public:
    static constexpr int MaxQuantity = 5;

    void SetData(const VIPData& vipData, const std::string& drivenFrom, SceneHandler* handler,
                 std::function<void()> buyButtonCallBack);

    // The cell's controls.
    void BuyButtonAction();
    void PackBuyButtonAction();
    void BoxBuyButtonAction();
    void OnPlusAction();
    void OnMinusAction();
    void FlipButtonAction();
    void FlipBack();
    void OnFlipAnimEvent();
    void OnFlipBackAnimEvent();
    void ServerCheckSuccessPack();
    void ServerCheckSuccessBox();
    void SetPackTimer();
    void CountDown();
    void CheckForSoldCondition();
    void RefreshPacks();
    void DisableButtons();
    void SetSatus(bool status);

    // The purchase roads (StoreVIPPurchase.cpp).
    void CallBoxPurchaseWithCoinAPI();
    void CallDynamicPackPurchaseAPI();
    void CallPackPurchaseWithCoinDynamicAPI();
    void CallPackPurchaseWithCoinElseAPI();
    void PurchaseSuccess(const PackDetail& purchasedPack, const std::vector<std::string>& pack_ids);
    void ShowPackAnimation(std::vector<Card> cards, const PackDetail& purchasedPack);
    void OpenBoxAnimation(const std::vector<PackDetail>& packs);
    void VIPPurchaseAnalytics(const std::string& status);

    // Group progress (StoreVIPProgress.cpp).
    void GetAllCounters();
    void CalculateTheRemaingCardsInGroup();

    // Set by the template.
    engine::Ref<engine::Button> plus, minus, buyButton, infoButton;
    engine::Ref<engine::Text> quatityText, popupText, timerText, offerTag, cardCountText, cardText, perpackText,
        longDescriptionText;
    engine::Ref<engine::GameObject> popup, soldOutPanel, buyButtonPanel, offerPanel, oneTimeofferPanel, coinPanel,
        flipObject, flipBackObject, infoObject;
    engine::Ref<engine::Animator> flipAnimator;

    VIPData _vipData;
    int remainingVIPPacks = 0;
    bool canPurchase = true;
    int quantity = 1;
    int scoreCoins = 0;
    std::function<void()> mBuyButtonCallBack;
    int _totalCount = 0, userHavingCardsCount = 0, _remaingCount = 0;
    float percentage = 0;
    int percent = 0;
    std::vector<GroupCounter> groupCounter;
    std::vector<UnlockedGroups> _unlockedGroups;
    bool isLoaded = false;
    bool isFlipped = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNotice(const std::string& text);
    void SetUsable(const engine::Ref<engine::Button>& button, bool usable) const;
    void ShowQuantity() const;
    void Confirm(bool box);
    void StartRoad();
    void SendBoxPurchase();
    void SendPackPurchase(bool flat, const char* source);
    void TakeCoins(const char* source) const;
    // The reply of a pack road: coins and rewards taken locally, then the opening.
    void OnPackPurchased(bool ok, const std::optional<PackPurchaseResponse>& reply, bool isTimeout, const char* source,
                         std::function<void()> again);
    void LoadAnimation(std::shared_ptr<engine::Sprite> bottomSprite, std::shared_ptr<engine::Sprite> topSprite,
                       std::vector<Card> cards, const std::string& trigger, const std::string& packId);
    // The counters of the item's groups, then done with them (while the cell exists).
    void CountGroups(bool withTotals, std::function<void()> done);

    PackCountdown _countdown;
    CoinPurchase _purchase;   // the purchase under way, kept for a repeat after a lost reply
    int _boughtQuantity = 1;  // what that purchase asked for
    engine::detail::NotCopied<engine::Subscription> _buy, _plus, _minus, _info, _pause;
};

}  // namespace game
