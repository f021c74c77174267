#pragma once

#include "src/market/compose/TradeCardSource.h"
#include "src/model/BidUserDetails.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One side's card list of the trade composer: the user's cards (give), the partner's cards or
// the catalogue (want); its paging, search, lock marks and the picks of that side.
class TradePicker {
public:
    static constexpr int MAX_SELECTED_CARDS = 9;
    static constexpr const char* LOCKED_UNDER = "trade";
    static constexpr const char* MANDATORY_FILTER =
        "PLEASE APPLY FILTER TO NARROW DOWN YOUR SEARCH. IT'S MANDATORY TO SELECT THE COLLECTION & "
        "SUB-COLLECTION COMBINATION.";

    struct Hooks {
        std::function<void()> reload;                    // the rows changed
        std::function<void()> limitReached;              // "MAXIMUM CARDS"
        std::function<void(std::function<void()>)> timedOut;  // the time-out alert; its RELOAD
        std::function<void(const std::string&)> inform;  // an information alert
        std::function<void(bool)> spinner;
    };

    TradePicker(bool isLeft, std::shared_ptr<TradeCardSource> source, Hooks hooks);

    bool isLeft;
    ETradeType tradeType = ETradeType::open;
    // How many cards this side takes.
    int maxSelected = MAX_SELECTED_CARDS;
    // Rows the server reports locked elsewhere stay listed with their mark and cannot be picked;
    // otherwise they are left out. The catalogue list leaves them out either way.
    bool keepLockedCards = false;
    // The partner's rows read as owned too.
    bool partnerRowsOwned = false;
    std::optional<BidUserDetails> partner;
    FilterBody filterBody;
    std::vector<Card> SelectedCards;
    std::vector<Card> TemporaryCards;
    int cardCount = 0;

    const std::vector<Card>& Rows() const { return _rows; }
    int pageNo() const { return _pageNo; }
    bool isPagingOver() const { return _pagingOver; }
    const std::string& searchString() const { return _search; }
    const std::string& needCardTimestamp() const { return _needTimestamp; }
    // The empty-list message of this picker.
    std::string NoDataText() const;

    // The first page: the user's cards (give), the partner's (want of a direct trade).
    void InitializeTrade(std::vector<Card> cards);
    void CreateBid(std::vector<Card> cards);

    // A new search with the current filter and keyword (cursor "0"), or the next page.
    void Search(bool nextPage);
    void OnApplyFilter(const FilterBody& body, bool reset);
    // The trimmed value becomes the keyword; true when a search must follow after the pause.
    bool OnSearchEnter(const std::string& value);
    // The grid bound tile index; asks for the next page when due.
    void OnBind(int index, float velocity);

    // A tap on a tile's trade button; row is the tile's row. False when nothing was picked.
    bool CanSelect();
    void Pick(const Card& card);
    // A pick not yet placed is taken back; false when card is not pending.
    bool IsInTemporary(const Card& card);
    // Takes card out of the selection and unlocks its row; the row index that shows it, or -1.
    int RemoveCard(const Card& card);
    // The card of row that a pick would take: a single row's card, or its first free copy.
    std::optional<Card> NextCopy(const Card& row) const;
    // The card is picked here (placed or pending).
    bool IsChosen(const Card& card) const;
    // The card of row that is chosen (placed or pending), latest first; none when none is.
    std::optional<Card> ChosenCopy(const Card& row) const;

private:
    bool NeedsCollection() const;
    bool Matches(const Card& a, const Card& b) const;
    void MarkLocks(std::vector<Card>& rows);
    void OnCards(bool success, std::vector<Card> cards, const std::string& keyword, bool timeout, bool partnerList,
                 bool first, int generation);
    void OnNeed(bool success, std::vector<MetaCards> cards, const std::string& keyword, bool timeout, bool first,
                int generation);
    void Advance(std::size_t count);

    std::shared_ptr<TradeCardSource> _source;
    Hooks _hooks;
    std::vector<Card> _rows, _total;
    int _pageNo = 0;
    bool _pagingOver = false;
    bool _inFlight = false;
    int _generation = 0;
    std::string _search;
    std::string _needTimestamp = "0";
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
