#pragma once

#include "src/market/MarketFilter.h"
#include "src/market/compose/CardPickerOwner.h"
#include "src/market/match/MatchRules.h"
#include "src/market/trade/TradeMatchView.h"
#include "src/model/Album.h"
#include "src/model/FilterBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class CardsTableView;
class OpenTradeCentralAnimationHandler;
class TradeMatchCardCell;
class TradeMatchTutorial;

// The trade-match composer, one screen per mode: a want screen continues to its give screen,
// whose confirm searches for matches (a new trade match) or sends the changed trade.
class TradeMatchComposer : public TradeMatchView, public CardPickerOwner {
public:
    static constexpr const char* TUTORIAL_PATH = "Prefabs/TradeMatch/TradeMatchTutorial";
    static constexpr const char* TUTORIAL_KEY = "TradeMatchTutorial";
    static constexpr const char* NO_MATCH_TITLE = "NO MATCH FOUND";

    void SetData(TradeMatchScreen screenType, std::shared_ptr<TradeMatchCardsDetail> cardsDetail,
                 const std::optional<TradeResponse>& response, const std::string& friend_id) override;

    // The grid's picks go into the first free slots.
    void PlaceCards(CardsTableView& picker, int fromTile) override;
    // A picked card tapped again in the grid leaves its slot, unless the slot is restricted.
    void RemoveFromSlots(CardsTableView& picker, const Card& card) override;
    void EnableCheckMark() override;
    void LimitReached(const CardsTableView& picker) const override;
    void OnPickerReloaded(CardsTableView& picker) override;
    // Empties slot and gives its card back to the grid.
    void RemoveCard(TradeMatchCardCell& slot, const Card& card);
    void EnableCentralIconAnimation();
    void EnableUserCardsTableView();
    // The filter panel's apply event.
    void OnApplyFilter(const FilterBody& body, bool isReset);

    // Want screens: on to the give screen. Give screens: the match search or the update.
    void OnNextAction();
    void OnTickAction();
    void CallTradeMatchListAPI();
    void OpenTradeConfirmation();
    void CallUpdateAPI();
    void ShowUpdateSuccessAlert() const;

    // The two-step tutorial of a new trade match's want screen.
    void CheckTutorial();
    void DestroyTutorial();
    void CompleteTutorial();

    const std::vector<Card>& Picks() const;

    TradeMatchScreen mScreenType = TradeMatchScreen::CardIWant;
    int noOfSelectionCards = 9;
    std::shared_ptr<TradeMatchCardsDetail> mCardsDetail = std::make_shared<TradeMatchCardsDetail>();
    std::optional<TradeResponse> tradeResponse;
    std::string friend_id;
    std::vector<Album> albums;
    match::MatchWindow matches;  // the window of matched users and the page to ask next
    int tradeTutCount = 0;
    engine::Ref<TradeMatchTutorial> tradeTutorial;

    engine::Ref<CardsTableView> cardsTableView;  // set by the template
    std::vector<engine::Ref<TradeMatchCardCell>> selectedCardCells;
    engine::Ref<engine::Text> remainingCardText, titleText;
    engine::Ref<OpenTradeCentralAnimationHandler> tradeCentralAnimationHandler;
    engine::Ref<engine::GameObject> flightLayer, filterHolder;

protected:
    void OnDestroy() override;

private:
    void LoadAlbums();
    void LoadFirstPage();
    void CreateFilter();
    void SetRevampData();
    void SetDeeplinkData();
    // The first free slot takes card; restrict keeps it there.
    TradeMatchCardCell* FillSlot(const Card& card, bool restrict);
    void SendUpdate();

    MarketFilter _filter;
};

}  // namespace game
