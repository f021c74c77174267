#pragma once

#include "src/model/Card.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The card tabs of another user's profile and their paging: pages of 60, the all-cards tab by
// page number, the wish list by the last card's creation time. Every switch of tab starts a
// new generation, so a page asked for by an earlier tab is known on arrival and dropped.
class FriendCardPaging {
public:
    static constexpr int PAGE_SIZE = 60;
    enum Index { None = -1, Showcase = 0, AllCards = 1, WishList = 2 };

    // Opens a tab from its first page.
    void Reset(Index index);
    // The ticket of the page about to be asked for, or nothing when the paging is over or a
    // page of this tab is already on its way.
    std::optional<int> NextRequest();
    // A page came back. False when it belongs to an earlier tab, which changes nothing.
    bool AddPage(int ticket, const std::vector<Card>& page);
    // The request of the ticket failed; the same page may be asked for again.
    void PageFailed(int ticket);
    bool IsCurrent(int ticket) const { return ticket == _generation; }

    std::vector<Card> cards;     // what the grid shows: allCards without repeated designs
    std::vector<Card> allCards;  // every unlocked card of the tab's pages
    int pageNo = 0;
    std::string wishCardTimeStamp = "0";
    bool isPagingOver = false;
    Index currentIndex = None;

private:
    int _generation = 0;
    bool _inFlight = false;
};

}  // namespace game
