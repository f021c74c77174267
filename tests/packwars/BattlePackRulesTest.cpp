/*
 * Checks the rules behind the battle-pack store as plain functions and one small value type, with
 * no screen or server. A PackDetail is filled field by field and reused within a test, so an
 * assertion depends on the assignments above it. BattleRecord derives the losses and the
 * percentage from raw counts.
 */
#include "src/packwars/store/BattlePackRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using namespace battlepack;

TEST(BattlePackRulesTest, ShortDescriptionCutsAtTheLastSpaceOfTheFirst35) {
    struct Case {
        std::string text, shown;
    };
    // Short texts are cut too: the 20-character case still loses its last word. In the first case
    // the last space within 35 characters is at index 32. A text with no space stays whole, even
    // at 40 characters.
    const std::vector<Case> cases = {
        {"Five rookies ready for the field and a bonus star", "Five rookies ready for the field..."},
        {"Supercalifragilisticexpialidociousness!!", "Supercalifragilisticexpialidociousness!!"},
        {"Twenty chars, spaced", "Twenty chars,..."},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortDescription(c.text), c.shown) << c.text;
}

TEST(BattlePackRulesTest, StockFreeClaimAndFreePackTime) {
    PackDetail pack;
    pack.pack_count = 10;
    pack.pack_sold_count = 9;
    EXPECT_TRUE(InStock(pack));
    EXPECT_TRUE(TakesLast(pack));
    pack.pack_sold_count = 8;
    EXPECT_FALSE(TakesLast(pack));
    pack.pack_sold_count = 9;
    // Used packs reduce the stock as sold ones do: 10 - 9 - 1 leaves 0.
    pack.pack_used_count = 1;
    EXPECT_FALSE(InStock(pack));

    // Either sign is enough alone: FREE in the name of a pack priced at 300, or a price of 0.
    pack.pack_price = 300;
    pack.pack_name = "Rookie";
    EXPECT_FALSE(ClaimsFree(pack));
    pack.pack_name = "FREE Rookie";
    EXPECT_TRUE(ClaimsFree(pack));
    pack.pack_name = "Rookie";
    pack.pack_price = 0;
    EXPECT_TRUE(ClaimsFree(pack));

    EXPECT_EQ(SecondsToFreePack(1700000090, 1700000000), 90);
    EXPECT_EQ(SecondsToFreePack(1700000000.5, 1700000000), 0);  // half to even
    EXPECT_EQ(SecondsToFreePack(1700000001.5, 1700000000), 2);
    // A time in the past comes out negative and is not clamped to 0.
    EXPECT_EQ(SecondsToFreePack(0, 1700000000), -1700000000);
}

TEST(BattlePackRulesTest, PurchaseTextNamesThePackInCapitalsAndTheCost) {
    PackDetail pack;
    pack.pack_name = "Rookie Battle Pack";
    pack.pack_price = 300;
    EXPECT_EQ(PurchaseText(pack, 1), "NAME : <color=#FFDB2BFF>ROOKIE BATTLE PACK</color>\nQUANTITY : <color=#FFDB2BFF>1"
                                     "</color>\nCOST : <color=#FFDB2BFF>300 COINS</color>");
    pack.pack_price = 0;
    EXPECT_EQ(PurchaseText(pack, 1), "NAME : <color=#FFDB2BFF>ROOKIE BATTLE PACK</color>\nQUANTITY : <color=#FFDB2BFF>1"
                                     "</color>\nCOST : <color=#FFDB2BFF>FREE</color>");
}

TEST(BattlePackRulesTest, LostLeavesOutDrawsAndTheWinPercentTruncates) {
    struct Case {
        int played, won, drawn, lost, percent;
    };
    // The percentage is won over won plus lost: 6 of 9 gives 66. Three draws give 0 with no
    // division by zero, and a drawn count of -1 is taken as 0, so 3 - 2 leaves 1 lost.
    const std::vector<Case> cases = {{10, 6, 1, 3, 66}, {0, 0, 0, 0, 0}, {4, 1, 0, 3, 25}, {3, 0, 3, 0, 0}, {3, 2, -1, 1, 66}};
    for (const Case& c : cases) {
        const BattleRecord record = BattleRecord::FromCounts(5, c.played, c.won, c.drawn);
        EXPECT_EQ(record.rank, 5);
        EXPECT_EQ(record.won, c.won);
        EXPECT_EQ(record.lost, c.lost) << c.played << "/" << c.won << "/" << c.drawn;
        EXPECT_EQ(record.WinPercent(), c.percent) << c.played << "/" << c.won << "/" << c.drawn;
    }
}

}  // namespace
}  // namespace game
