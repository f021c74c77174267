/*
 * Checks the paging, search and ordering rules behind the card grids, using made-up rows.
 * CardListRules holds stateless helpers, while CardPanelPaging remembers page numbers, end flags
 * and the timestamp from which the next missing cards are asked. A page counts as full at 60 rows,
 * and a shorter one ends its half of the list.
 */
#include "src/collection/lists/CardListRules.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// Row i gets the time "t" plus i, so the timestamp that paging keeps tells which row it was taken
// from.
std::vector<Card> Rows(const std::string& prefix, int count) {
    std::vector<Card> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows[static_cast<std::size_t>(i)].card_name = prefix + std::to_string(i);
        rows[static_cast<std::size_t>(i)].created_date_time = "t" + std::to_string(i);
    }
    return rows;
}

// The expected values fit three cards to a row: row 19 ends at card (19 + 1) * 3 = 60, the last of
// 60, while row 18 ends at 57. Row -1, with nothing in view, asks for nothing.
TEST(CardListRulesTest, TheNextPageIsAskedOnceTheLastRowInViewReachesTheEnd) {
    struct Case {
        int row, count;
        bool near;
    };
    const Case cases[] = {{18, 60, false}, {19, 60, true}, {39, 120, true}, {38, 120, false}, {0, 2, true}, {-1, 60, false}};
    for (const Case& c : cases) EXPECT_EQ(CardListRules::RowNearEnd(c.row, c.count), c.near) << c.row << " of " << c.count;
}

TEST(CardListRulesTest, SearchTextsAndPercents) {
    EXPECT_EQ(CardListRules::TrimStart(" \t ab c "), "ab c ");
    EXPECT_TRUE(CardListRules::SearchAllowed(""));
    // An empty text is allowed, one of two letters is not, and three are enough.
    EXPECT_FALSE(CardListRules::SearchAllowed("ab"));
    EXPECT_TRUE(CardListRules::SearchAllowed("abc"));
    // The arguments are owned and missing, not owned and total: 2 / (2 + 1) is 66.67, cut to 66.
    // With both zero there is no division.
    EXPECT_EQ(CardListRules::CompletionPercent(2, 1), 66);  // truncated, not rounded
    EXPECT_EQ(CardListRules::CompletionPercent(0, 0), 0);
    EXPECT_EQ(CardListRules::CompletionPercent(5, 0), 100);
}

TEST(CardListRulesTest, AllRowsKeepTheTileFirstThenOwnedThenMissing) {
    std::vector<Card> need = Rows("n", 2);
    // The tile arrives at the head of the missing cards, and AllRows must lift it above the owned
    // ones.
    need.insert(need.begin(), CardListRules::BuyPackTile("c1", "g1"));
    std::vector<std::string> names;
    for (const Card& row : CardListRules::AllRows(Rows("h", 2), need)) names.push_back(row.card_name);
    EXPECT_THAT(names, ::testing::ElementsAre("BUY PACK", "h0", "h1", "n0", "n1"));
    names.clear();
    for (const Card& row : CardListRules::AllRows(Rows("h", 1), Rows("n", 1))) names.push_back(row.card_name);
    EXPECT_THAT(names, ::testing::ElementsAre("h0", "n0"));
}

TEST(CardListRulesTest, PagingStateOfTheThreeGrids) {
    CardPanelPaging paging;
    // Sixty rows fill a page, so more may follow, and the last row's time "t59" becomes the next
    // starting point.
    paging.OnGridEnabled(CardPanelPaging::NEED, 0, 0, Rows("n", 60));
    EXPECT_FALSE(paging.isNeedPageOver);
    EXPECT_EQ(paging.timestampForNeedCards, "t59");
    paging.OnGridEnabled(CardPanelPaging::HAVE, 0, 59, {});
    EXPECT_TRUE(paging.isHavePageOver);
    EXPECT_FALSE(paging.Over(CardPanelPaging::ALL));  // ALL is over only when both halves are

    paging.OnNeedPage(60, Rows("n", 120));
    EXPECT_FALSE(paging.isNeedPageOver);
    EXPECT_EQ(paging.timestampForNeedCards, "t119");
    // An empty page ends the missing half and puts its timestamp back to "0". The owned half ended
    // earlier, so ALL is over now.
    paging.OnNeedPage(0, Rows("n", 120));
    EXPECT_TRUE(paging.Over(CardPanelPaging::ALL));
    EXPECT_EQ(paging.timestampForNeedCards, "0");

    CardPanelPaging all;
    all.OnGridEnabled(CardPanelPaging::ALL, 59, 30, Rows("n", 29));
    EXPECT_TRUE(all.isHavePageOver);
    EXPECT_TRUE(all.isNeedPageOver);
    // The flag is opened by hand to check that a full page moves havePage on from 1 to 2 and
    // leaves the half open.
    all.havePage = 1;
    all.isHavePageOver = false;
    all.OnHavePage(60);
    EXPECT_EQ(all.havePage, 2);
    EXPECT_FALSE(all.isHavePageOver);
}

}  // namespace
}  // namespace game
