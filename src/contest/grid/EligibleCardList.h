#pragma once

#include "src/model/Card.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// The cards the eligible-card grid shows, a page of 60 at a time: locked copies dropped, copies
// picked in this team marked, copies of one card grouped into one tile across pages, the
// "BUY PACK" tile first.
class EligibleCardList {
public:
    static constexpr int PAGE_SIZE = 60;
    static constexpr char LOCKED_UNDER_CONTEST[] = "contest";

    // A new position, search, filter or pack: page 0, paging open, no cards.
    void Reset();
    // A reply for page pageNo: paging counts the cards the server sent, before the lock filter.
    void OnPage(std::vector<Card> cards, const std::vector<Card>& pool);
    // Marks the copies that are in pool (picked for a competing position) and drops those the
    // server reports locked elsewhere.
    static std::vector<Card> CheckLockedCards(std::vector<Card> cards, const std::vector<Card>& pool);
    // Clears the lock marks of the copy cardId wherever a tile holds it.
    void Unlock(const std::string& cardId);
    // Marks the copy cardId as picked wherever a tile holds it.
    void Lock(const std::string& cardId);

    // The copy a tap on tile index picks: the tile's card, or its first free copy; nothing for
    // the "BUY PACK" tile or a tile whose every copy is taken.
    std::optional<Card> FreeCopyOf(std::size_t index) const;
    // The copy of tile index picked in this team, when there is one.
    std::optional<Card> PickedCopyOf(std::size_t index) const;

    static Card BuyPackTile();

    const std::vector<Card>& userCards() const { return _userCards; }
    int pageNo = 0;
    bool isPagingOver = false;

private:
    void Group(std::vector<Card> cards);
    static std::vector<Card> CopiesOf(const Card& tile);
    template <typename Visit>
    void ForEachCopy(const std::string& cardId, Visit visit);

    std::vector<Card> _userCards;
};

}  // namespace game
