#pragma once

#include "src/core/navigation/MosvalBase.h"
#include "src/model/TradeResponse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine {
class RawImage;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class TCCardCell;
class TradeMatchDetailsViewController;
class TradeMatchTradeCell;

// One offer on a trade, in the details' list of offers.
class OfferCell : public engine::Behaviour {
public:
    void Load(const BidUserDetails& bidUser, int index, engine::ToggleGroup* group);
    // The row's toggle changed; tapping the selected row again deselects it.
    void OnSelectCell(bool on);
    bool IsSelected();
    const BidUserDetails& BidUser() const { return bidUser; }

    engine::Ref<engine::Text> username, cardsText, playerIndexLabel;  // set by the template
    engine::Ref<engine::GameObject> status;  // the rejected mark
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<TradeMatchDetailsViewController> controller;
    BidUserDetails bidUser;
    int playerIndex = 0;
    bool isSelected = false;
};

// The trade details: the trade row in details mode, the trade's cards in two tabs, the offers
// and the selected offer's cards, the accept and reject panel for the owner, and for a
// successful trade the cards the viewer received.
class TradeMatchDetailsViewController : public MosvalBase {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/TradeMatch/TradeMatch_DetailsPanel";

    void Initialize(const TradeResponse& data);
    void OnAcceptAction();
    void OnRejectAction();
    void OnRejectTradeAction();
    void OnLeftPanelClickAction(bool on);
    void OnRightPanelClickAction(bool on);
    void OnSelectCell(OfferCell& cell, bool isCellSelected);
    // Guests are asked to register instead.
    bool CanSelectCell() const;

    const TradeResponse& TradeData() const { return tradeData; }
    const std::optional<BidUserDetails>& OfferedUser() const { return offeredUser; }

    // Set by the template.
    engine::Ref<TradeMatchTradeCell> mTradeMatchCell;
    std::vector<engine::Ref<TCCardCell>> cardCells;
    engine::Ref<engine::GameObject> noCardsFtue;
    engine::Ref<engine::GameObject> offersContent, offerCellCache, offerCardsContent, cardCellCache;
    engine::Ref<engine::GameObject> offerCardsTitle;  // the caption over the selected offer's cards
    engine::Ref<engine::GameObject> middleAnimSet, tradeRunningPanel, newCardContent, receivedPanel, acceptPanel;
    engine::Ref<engine::Toggle> leftToggle, rightToggle;
    engine::Ref<engine::ToggleGroup> toggleGroup;

    TradeResponse tradeData;
    bool isMyTrade = false;
    std::optional<BidUserDetails> offeredUser;

private:
    void SetView();
    void ShowCards(std::vector<Card>& cards);
    void SetOfferCells();
    void SetOffersPanel();
    void NewCardsUpdate(std::vector<Card> cards);
    void Clear(engine::GameObject* parent);
    void Act(const char* text, std::function<void(std::function<void(bool, bool)>)> send, std::function<void()> done);

    std::vector<engine::Ref<OfferCell>> _rows;
    std::vector<Card> _received;
    std::vector<Card> _offerCards;
};

}  // namespace game
