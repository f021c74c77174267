#pragma once

#include "src/model/PackDetail.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RemoteImageBehaviour;
class Timer;

// A battle pack of the store: its picture, name, description, price or free-pack countdown,
// stock, and the buy or free claim that hands the pack to the match session. Its back shows
// the pack's banner and long description.
class StorePackItemPW : public engine::Behaviour {
public:
    void SetData(const PackDetail& pack, const std::string& drivenFrom, double serverTimeStamp);
    void BuyButtonAction();
    bool CanPurchase() const { return canPurchase; }
    bool CanPurchaseFree() const { return canPurchageFree; }

    // The flip between the faces; only one cell of the list shows its back.
    void FlipButtonAction();
    void FlipBack();
    void OnFlipAnimEvent();
    void OnFlipBackAnimEvent();

    // Set by the template.
    engine::Ref<engine::Text> nameText, descriptionText, longDescriptionText, cardCountText, coinPriceText, timeText;
    engine::Ref<engine::GameObject> coinPanel, freePackPanel, freePackTimerPanel, offerPanel, oneTimeOfferPanel, soldOutPanel;
    engine::Ref<engine::GameObject> frontFace, backFace;
    engine::Ref<RemoteImageBehaviour> picture, bannerPicture;
    engine::Ref<engine::Animator> flipAnimator;  // none: the faces turn by a tween
    int quantity = 1;
    bool isFlipped = false;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BuyFreepack();
    void PurchaseWithCoins();
    void SendPurchase();
    void Purchased(const PackDetail& pack);
    void PackPurchaseAnalytics(const std::string& status, bool isFree) const;
    void StopFreeTimer();

    PackDetail _pack;
    std::string _drivenFrom;
    engine::Ref<Timer> freePackTime;
    bool canPurchase = true;
    bool canPurchageFree = true;
    bool isFreePack = false;
    bool tutorialCheck = false;
    std::int64_t _secondsToFree = 0;
    CoinPurchase _purchase;   // the purchase under way, kept for a repeat after a lost reply
    int _boughtQuantity = 1;  // the packs that purchase asked for
};

}  // namespace game
