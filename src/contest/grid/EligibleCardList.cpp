/*
 * Keeps the grid's cards across pages: OnPage clears the list on page 0, works out the next page,
 * filters locked cards and groups the rest by card_meta_id. Taps then read copies through
 * FreeCopyOf and PickedCopyOf, while Lock and Unlock change their marks. A tile with card_count 2
 * or more keeps its state in sameCards, a single one in the card itself; readers and writers must
 * follow the same split.
 */
#include "src/contest/grid/EligibleCardList.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

bool PickedHere(const Card& card) { return card.lock_status && card.locked_under == EligibleCardList::LOCKED_UNDER_CONTEST; }

void Mark(Card& card, bool picked) {
    card.lock_status = picked;
    card.locked_under = picked ? EligibleCardList::LOCKED_UNDER_CONTEST : "";
}

// Empty ids match nothing, else two cards without an id would pass as the same copy.
bool InPool(const std::vector<Card>& pool, const std::string& cardId) {
    return !cardId.empty() &&
           std::any_of(pool.begin(), pool.end(), [&cardId](const Card& picked) { return picked.card_id == cardId; });
}

}  // namespace

Card EligibleCardList::BuyPackTile() {
    Card tile;
    tile.isDummy = true;
    tile.card_name = "BUY PACK";
    tile.card_desc = "CONTEST";
    return tile;
}

void EligibleCardList::Reset() {
    pageNo = 0;
    isPagingOver = false;
    _userCards.clear();
}

void EligibleCardList::OnPage(std::vector<Card> cards, const std::vector<Card>& pool) {
    if (pageNo == 0) _userCards.clear();
    // The size is read before the cards are moved on. 60 cards lead from page 0 to page 1, 59 end
    // paging; when the last page is exactly full, one more request brings 0 cards and ends it.
    if (static_cast<int>(cards.size()) < PAGE_SIZE) {
        isPagingOver = true;
        pageNo = 0;
    } else {
        isPagingOver = false;
        pageNo += 1;
    }
    Group(CheckLockedCards(std::move(cards), pool));
}

std::vector<Card> EligibleCardList::CheckLockedCards(std::vector<Card> cards, const std::vector<Card>& pool) {
    std::vector<Card> kept;
    for (Card& card : cards) {
        card.haveIt = true;
        bool marked = false;
        if (card.card_count < 2) {
            marked = InPool(pool, card.card_id);
            if (marked) Mark(card, true);
        } else {
            // Taking the smaller number keeps the index inside sameCards when card_count is higher
            // than the copies that came along.
            const int copies = std::min<int>(card.card_count, static_cast<int>(card.sameCards.size()));
            for (int i = 0; i < copies && !marked; ++i) {
                if (!InPool(pool, card.sameCards[i].card_id)) continue;
                Mark(card.sameCards[i], true);
                marked = true;
            }
        }
        if (marked || !card.lock_status) kept.push_back(std::move(card));
    }
    return kept;
}

std::vector<Card> EligibleCardList::CopiesOf(const Card& tile) {
    if (tile.card_count < 2) return {tile};
    std::vector<Card> copies = tile.GetSameCards();
    // A count of 1 makes each copy a single card, so RemoveCard matches it by card_id and not by
    // card_meta_id.
    for (Card& copy : copies) copy.card_count = 1;
    return copies;
}

void EligibleCardList::Group(std::vector<Card> cards) {
    // BUY PACK is added even when the reply held no cards; later pages find it already there.
    if (_userCards.empty()) _userCards.push_back(BuyPackTile());
    for (Card& card : cards) {
        card.card_count = 1;
        auto tile = std::find_if(_userCards.begin(), _userCards.end(), [&card](const Card& shown) {
            return !shown.isDummy && shown.card_meta_id == card.card_meta_id;
        });
        if (tile == _userCards.end()) {
            _userCards.push_back(std::move(card));
            continue;
        }
        // The second card with one card_meta_id turns a single tile into a tile of 2 copies, the
        // tile's own card being the first.
        std::vector<Card> copies = CopiesOf(*tile);
        copies.push_back(std::move(card));
        tile->SetSameCardInfo(copies);
        tile->card_count = static_cast<int>(copies.size());
    }
}

template <typename Visit>
void EligibleCardList::ForEachCopy(const std::string& cardId, Visit visit) {
    // The BUY PACK tile is given no card_id, so an empty id could match it.
    if (cardId.empty()) return;
    for (Card& tile : _userCards) {
        if (tile.card_count >= 2) {
            for (auto& copy : tile.sameCards)
                if (copy.card_id == cardId) visit(static_cast<Card&>(copy));
        } else if (tile.card_id == cardId) {
            visit(tile);
        }
    }
}

void EligibleCardList::Unlock(const std::string& cardId) {
    ForEachCopy(cardId, [](Card& copy) { Mark(copy, false); });
}

void EligibleCardList::Lock(const std::string& cardId) {
    ForEachCopy(cardId, [](Card& copy) { Mark(copy, true); });
}

std::optional<Card> EligibleCardList::FreeCopyOf(std::size_t index) const {
    if (index >= _userCards.size() || _userCards[index].isDummy) return std::nullopt;
    for (const Card& copy : CopiesOf(_userCards[index]))
        if (!copy.lock_status) return copy;
    return std::nullopt;
}

std::optional<Card> EligibleCardList::PickedCopyOf(std::size_t index) const {
    if (index >= _userCards.size() || _userCards[index].isDummy) return std::nullopt;
    for (const Card& copy : CopiesOf(_userCards[index]))
        if (PickedHere(copy)) return copy;
    return std::nullopt;
}

}  // namespace game
