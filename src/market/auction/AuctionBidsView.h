#pragma once

#include "src/market/auction/AuctionBidRules.h"
#include "src/market/auction/AuctionDisplayState.h"
#include "src/model/AuctionData.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {
class Text;
}

namespace game {

class AuctionCoinScroll;
class AuctionListView;
class RemoteImageBehaviour;
class TCCardCell;

// The details of one auction: the card, the seller, the prices, the state and every bid; a
// bidder's coin picker with PLACE BID and BUY NOW; the seller's delete while nobody bid.
class AuctionBidsView : public engine::Behaviour {
public:
    void CallDetailAPI();
    void APISuccess(const AuctionData& auction);
    void PlaceBid();
    void BuyNow();
    void DeleteAuction();
    void SetExpiredView();
    static constexpr float COIN_ITEM_HEIGHT = 100;

    AuctionData auctionData;
    engine::Ref<AuctionListView> auctionListView;
    BidPrice price;

    engine::Ref<TCCardCell> card;  // set by the template
    engine::Ref<RemoteImageBehaviour> userImage;
    engine::Ref<engine::Image> statusBg;
    engine::Ref<engine::Text> statusText, bidsTitle, userNameText, timeLeftText, sellPriceMyText, currentPriceMyText,
        sellPriceOtherText, currentPriceOtherText, currentPriceTitleOtherText;
    engine::Ref<engine::GameObject> bidsCache, bidContent, noBidsObject, timerPanel, deleteButton, placeBidButton,
        buyNowButton, placeBidPanel, myAuctionPanel, needObject, gotObject, coinValueCache, bidPriceContent;
    engine::Ref<AuctionCoinScroll> bidScroll;
    std::vector<int> bidPriceList;
    engine::Color normalColor, expiredColor, completedColor, validatingTimerColor;

protected:
    void OnDisable() override;

private:
    bool IsSeller() const;
    void ShowState(EAuctionDisplay state, int remaining);
    void SellerNotice(const std::string& text);
    void SetBidPriceScroll();
    void FillBids();
    void PlacebidAPI(int value);
    void BuyNowAPI();
    void DeleteAPI();
    void Tick();

    AuctionTime _time;
};

}  // namespace game
