#pragma once

#include "src/market/compose/CardPickerOwner.h"
#include "src/market/trade/TradeComposerHandOver.h"
#include "src/model/Album.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class CardsTableView;
class StripGlide;
class OpenTradeCentralAnimationHandler;
class TCCardCell;
class TradeViewController;

// The trade composer: the cards I give and the cards I want, each with its picker below a
// strip of nine slots; the create button opens the confirmation pop-up.
class TradeCreateViewController : public TradeComposer, public CardPickerOwner {
public:
    static constexpr int noOfSelectionCards = 9;

    void Initialize(const TradeResponse& trade, const BidUserDetails& partner, ETradeType tradeType) override;
    void InitializeNew(const std::optional<BidUserDetails>& partner, ETradeType tradeType) override;

    void OnLeftPanelClickAction(bool on);
    void OnRightPanelClickAction(bool on);
    void OnTradeCreateButtonAction();
    // The picker added a pick: it goes into the first free slot and the side's list.
    void PlaceCards(CardsTableView& picker, int fromTile) override;
    // The picker unpicks a placed card: its slot empties.
    void RemoveFromSlots(CardsTableView& picker, const Card& card) override;
    // "MAXIMUM CARDS".
    void LimitReached(const CardsTableView& picker) const override;
    // A tap on slot index sends its card back to its tile.
    void OnSlotTap(int index);
    void EnableCheckMark() override;
    bool IsProposedCardsAvailable() const;
    CardsTableView& ActivePicker() const;

    bool isLeftPanelSelected = true;
    ETradeType tradeType = ETradeType::open;
    std::optional<BidUserDetails> friendDetails;
    std::optional<TradeResponse> offerTrade;
    std::string drivenFrom = "Trade";
    std::vector<Album> albums;

    engine::Ref<CardsTableView> haveCardsTableView, needCardsTableView;  // set by the template
    std::vector<engine::Ref<TCCardCell>> selectedCardCells;
    engine::Ref<engine::Text> preferredCardsBadge, proposedCardsBadge, proposedCardsText;
    engine::Ref<engine::GameObject> preferredCardsButton, maxCardsTextBg, createButton;
    engine::Ref<engine::Toggle> leftToggle, rightToggle;
    engine::Ref<OpenTradeCentralAnimationHandler> tradeCentralAnimationHandler;
    engine::Ref<StripGlide> selectCardsTableViewContent;  // the slots' strip, four a row
    engine::Ref<engine::GameObject> flightLayer;          // where flying cards move
    static constexpr float SLOT_ROW_HEIGHT = 160;
    static constexpr char OFFER_BUTTON_CAPTION[] = "SEND OFFER";

protected:
    void OnDestroy() override;

private:
    void SetBottomCardsScrollView();
    void LoadCards();
    void ReloadSelectedCardCells(const std::vector<Card>& cards);
    void Flip();
    void ShowSide(bool give, bool on);
    // Fills the first free slot with card, flying it from tile; the strip glides to it.
    void UpdateSelectedCard(const Card& card, engine::GameObject* tile);
    bool Ready() const;  // both pickers are set up

    engine::Ref<TradeViewController> _tradeView;  // whose hand-over pre-filled this composer
    bool _started = false;
};

}  // namespace game
