/*
 * Keeps the lists and position of one open card tab: NextRequest hands out a ticket and marks a
 * page as on its way, and AddPage or PageFailed with that ticket clears the mark.
 */
#include "src/social/profile/FriendCardPaging.h"

#include <algorithm>
#include <unordered_set>

namespace game {

void FriendCardPaging::Reset(Index index) {
    ++_generation;
    _inFlight = false;
    cards.clear();
    allCards.clear();
    pageNo = 0;
    isPagingOver = false;
    wishCardTimeStamp = "0";
    currentIndex = index;
}

std::optional<int> FriendCardPaging::NextRequest() {
    if (isPagingOver || _inFlight || (currentIndex != AllCards && currentIndex != WishList)) return std::nullopt;
    _inFlight = true;
    return _generation;
}

void FriendCardPaging::PageFailed(int ticket) {
    if (IsCurrent(ticket)) _inFlight = false;
}

bool FriendCardPaging::AddPage(int ticket, const std::vector<Card>& page) {
    if (!IsCurrent(ticket)) return false;
    _inFlight = false;
    // A short page is the last: 60 cards allow another request, 59 or none end the paging.
    isPagingOver = page.size() < static_cast<std::size_t>(PAGE_SIZE);
    pageNo = isPagingOver ? 0 : pageNo + 1;
    // Taken from the raw page, before locked cards are left out, so a page of locked cards still
    // moves on.
    if (currentIndex == WishList && !page.empty()) wishCardTimeStamp = page.back().created_date_time;
    for (const Card& card : page)
        if (!card.lock_status) allCards.push_back(card);
    // One cell a design: the first copy stays.
    cards.clear();
    std::unordered_set<std::string> seen;
    for (const Card& card : allCards)
        if (seen.insert(card.card_meta_id).second) cards.push_back(card);
    return true;
}

}  // namespace game
