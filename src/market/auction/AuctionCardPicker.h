#pragma once

#include "src/model/Card.h"
#include "src/model/FilterBody.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The card list of a new auction: the user's own cards of one album, 60 a page, one row per
// catalogue card of a page, and the one card picked for the auction with its lock marks.
// Cards locked elsewhere are left out of every page; the pick stays, marked "auction".
class AuctionCardPicker {
public:
    static constexpr const char* LOCKED_UNDER = "auction";
    static constexpr const char* MAXIMUM_TITLE = "MAXIMUM CARDS";
    static constexpr const char* MAXIMUM_TEXT = "Only One Card Allowed Per Auction";

    using Reply = std::function<void(bool success, std::vector<Card> cards, std::string keyword, bool isTimeout)>;
    // Asks for page of the user's cards with body; the reply runs once, on the main thread.
    using Fetch = std::function<void(const FilterBody& body, int page, Reply reply)>;

    struct Hooks {
        std::function<void()> reload;                          // the rows changed
        std::function<void(bool hasCards)> firstPage;          // the first list of the screen came
        std::function<void()> limitReached;                    // a second pick was refused
        std::function<void(std::function<void()>)> timedOut;   // the time-out alert; its RELOAD
        std::function<void(bool)> spinner;
    };

    AuctionCardPicker(Fetch fetch, Hooks hooks);

    std::vector<Card> SelectedCards;   // the placed pick, at most one
    std::vector<Card> TemporaryCards;  // a pick not yet placed
    int cardCount = 0;

    const std::vector<Card>& Rows() const { return _rows; }
    int pageNo() const { return _pageNo; }
    bool isPagingOver() const { return _pagingOver; }
    const std::string& searchString() const { return _search; }
    const std::string& album_selected() const { return _album; }

    // A card handed over by another screen becomes the pick, counted once.
    void HandOver(const Card& card);
    // The first list: album's cards for a user of level, sorted by code 1, order 2.
    void Start(const std::string& album, int level);
    // The year bar chose album: a new list of it.
    void SelectAlbum(const std::string& album);
    // Keeps value without leading blanks as the keyword; the caller searches after the pause.
    void SetSearch(const std::string& value);
    // A new list from page 0 with the current album and keyword.
    void Search();
    // The filter panel's body (the user's level kept) and a new list; its first album is the
    // album shown.
    void OnApplyFilter(const FilterBody& body);
    // The next page unless paging is over or a page is on its way.
    void OnAPICall();
    // The grid bound row index while scrolling at velocity; asks for the next page when due.
    void OnBind(int index, float velocity);

    // Whether a new pick may be made; refused with the limit hook while a card is picked.
    bool CanSelect();
    // card becomes the pending pick, locked under the auction.
    void Pick(const Card& card);
    // The pending pick becomes the placed one.
    void Place();
    // A pending pick equal to card is dropped; false when there was none.
    bool IsInTemporary(const Card& card);
    // Unpicks card and unlocks it in the rows; the row index that shows it, or -1.
    int RemoveCard(const Card& card);
    // The copy of row a pick takes (its first free copy); none when all are chosen.
    std::optional<Card> FreeCopy(const Card& row) const;
    // The copy of row that is picked; none when the row holds no pick.
    std::optional<Card> ChosenCopy(const Card& row) const;

    // The card is the pick (placed or pending).
    bool IsChosen(const Card& card) const;

private:
    std::vector<Card> Offerable(std::vector<Card> page) const;
    void Request();
    void OnPage(bool success, std::vector<Card> cards, const std::string& keyword, bool timeout, int generation);

    Fetch _fetch;
    Hooks _hooks;
    FilterBody _body;
    std::vector<Card> _rows;
    std::string _search, _album;
    int _pageNo = 0;
    bool _pagingOver = false;
    bool _inFlight = false;
    bool _firstSeen = false;
    int _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
