#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/market/auction/AuctionCreationRules.h"
#include "src/model/Album.h"
#include "src/model/AuctionData.h"
#include "src/model/Card.h"
#include "src/net/CoinPurchase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class AuctionCardCell;
class AuctionCardsTableView;
class AuctionCoinScroll;
class OpenTradeCentralAnimationHandler;

// A new auction of one owned card: the card picked from the grid flies into the slot, the
// minimum and buy-now prices come from two coin wheels, the confirmation takes the listing fee,
// the feature pop-up offers featuring, then the create request; success closes the sub-screens.
class AuctionCreation : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Auction/AuctionPanel";
    static constexpr const char* CONFIRM_PATH = "Prefabs/Auction/AuctionConfirmPopUp";
    static constexpr const char* FEATURE_PATH = "Prefabs/Auction/AuctionFeaturePanel";
    static constexpr const char* TUTORIAL_PATH = "Prefabs/Auction/AuctionTutorialPanel";
    static constexpr const char* TUTORIAL_KEY = "AuctionTutorialShown";
    static constexpr float HIDE_DELAY = 0.5f;

    // Cards handed over by another screen; the first becomes the placed card.
    void Initialize(const std::optional<std::vector<Card>>& selectedCardList);
    // The picker's pending pick goes into the slot, flying from the tile at fromTile.
    void PlaceCards(int fromTile);
    // The placed card goes back to the grid.
    void RemoveCard(const Card& removeCard);
    void BaseScrollMoved(int selectedCoinValue);
    void SellScrollMoved(int selectedCoinValue);
    // The create action: price check, coins check, then the confirmation pop-up.
    void ShowConfirmationAlert();
    // The user confirmed: the listing fee, then the feature pop-up.
    void ShowFeatureAlert();
    void CreateAuction(bool isFeature);
    // The picker's first list came; the tutorial starts over a list with cards.
    void OnFirstPage(bool hasCards);
    bool IsTutorialShowing() const { return go_Tutorial.get() != nullptr; }
    const ListingFeeHold& ListingFee() const { return _listingFee; }

    engine::Ref<OpenTradeCentralAnimationHandler> centralAnimationHandler;  // set by the template
    engine::Ref<AuctionCardsTableView> haveCardsTableView;
    engine::Ref<AuctionCardCell> cardCell;
    engine::Ref<engine::GameObject> basePriceContent, sellPriceContent, coinValueCache, flightLayer;
    engine::Ref<engine::Button> createButton;
    std::vector<int> basePriceList, sellPriceList;
    engine::Ref<AuctionCoinScroll> baseScroll, sellScroll;
    AuctionStatus status = AuctionStatus::NotPlacedCard;
    engine::Ref<engine::GameObject> go_Tutorial;
    int mCounter = 0;
    std::vector<Album> albums;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GetAlbum();
    void SetPriceScroll(const std::vector<int>& list, engine::GameObject* content, AuctionCoinScroll* scroll);
    void ResetPriceScrolls();
    void HideSellScroll();
    void ShowScroll(AuctionCoinScroll* scroll, bool on);
    void TutorialHint(const char* show);
    void RefreshCentre();
    void Send(bool isFeature, bool repeat);
    void OnCreated(bool isFeature, const AuctionData& auction);
    // A local change of the coins; negative spends.
    static void AddCoins(int coins);

    ListingFeeHold _listingFee;
    CoinPurchase _purchase;  // the auction under way, kept for a repeat after a lost reply
    bool _sending = false;
};

}  // namespace game
