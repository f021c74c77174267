/*
 * Feeds hand-made pages of cards to an EligibleCardList and checks the tiles that come out. Each
 * page goes in through OnPage along with the cards already picked, and userCards then holds the
 * pack tile at index 0 followed by one tile for each card meta id. Paging state and tiles carry
 * over from page to page, so the order of the OnPage calls matters.
 */
#include "src/contest/grid/EligibleCardList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

Card Copy(const std::string& cardId, const std::string& meta, bool locked = false) {
    Card card;
    card.card_id = cardId;
    card.card_meta_id = meta;
    card.lock_status = locked;
    return card;
}

std::vector<Card> Page(int count, const std::string& prefix) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.push_back(Copy(prefix + std::to_string(i), prefix + std::to_string(i)));
    return cards;
}

TEST(EligibleCardList, ExactlySixtyKeepsPagingEvenWhenLockedCardsAreDropped) {
    EligibleCardList list;
    std::vector<Card> first = Page(60, "a");
    first[5].lock_status = true;  // locked in a trade: not offered
    // A page counts as full by the 60 cards received, not the 59 kept, so paging goes on.
    list.OnPage(first, {});
    EXPECT_FALSE(list.isPagingOver);
    EXPECT_EQ(list.pageNo, 1);
    EXPECT_EQ(list.userCards().size(), 1u + 59u);
    EXPECT_TRUE(list.userCards()[0].isDummy);
    EXPECT_EQ(list.userCards()[0].card_name, "BUY PACK");
    list.OnPage(Page(12, "b"), {});
    EXPECT_TRUE(list.isPagingOver);
    EXPECT_EQ(list.pageNo, 0);
    EXPECT_EQ(list.userCards().size(), 1u + 59u + 12u);
}

TEST(EligibleCardList, CopiesOfOneCardShareOneTileAcrossPages) {
    EligibleCardList list;
    // 57 cards and three copies of X make a full page of 60 but 58 tiles; x4 then joins the X tile
    // from the second page.
    std::vector<Card> first = Page(57, "a");
    for (const char* id : {"x1", "x2", "x3"}) first.push_back(Copy(id, "X"));
    list.OnPage(first, {});
    list.OnPage({Copy("x4", "X")}, {});
    const auto& cards = list.userCards();
    ASSERT_EQ(cards.size(), 1u + 58u);
    const Card& tile = cards.back();
    EXPECT_EQ(tile.card_count, 4);
    ASSERT_EQ(tile.sameCards.size(), 4u);
    EXPECT_EQ(tile.sameCards[0].card_id, "x1");
    EXPECT_EQ(tile.sameCards[3].card_id, "x4");
}

TEST(EligibleCardList, PickedCopiesAreOfferedMarkedAndOthersLockedAreDropped) {
    EligibleCardList list;
    const std::vector<Card> pool = {Copy("w1", "W")};
    // Both w1 and t1 arrive locked, but w1 is in the pool, so it stays at index 1 and t1 is
    // dropped.
    list.OnPage({Copy("w1", "W", true), Copy("t1", "T", true), Copy("f1", "F")}, pool);
    const auto& cards = list.userCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[1].card_id, "w1");
    EXPECT_TRUE(cards[1].lock_status);
    EXPECT_EQ(cards[1].locked_under, "contest");
    EXPECT_EQ(cards[2].card_id, "f1");
    ASSERT_TRUE(list.PickedCopyOf(1));
    list.Unlock("w1");
    EXPECT_FALSE(list.PickedCopyOf(1));
    EXPECT_EQ(list.FreeCopyOf(1)->card_id, "w1");
    EXPECT_FALSE(list.FreeCopyOf(0));  // the pack tile
}

TEST(EligibleCardList, ATileOfCopiesPicksItsFirstFreeCopy) {
    EligibleCardList list;
    list.OnPage({Copy("x1", "X"), Copy("x2", "X")}, {});
    // With x1 locked, the same tile answers x1 as picked and x2 as free.
    list.Lock("x1");
    EXPECT_EQ(list.PickedCopyOf(1)->card_id, "x1");
    EXPECT_EQ(list.FreeCopyOf(1)->card_id, "x2");
}

}  // namespace
}  // namespace game
