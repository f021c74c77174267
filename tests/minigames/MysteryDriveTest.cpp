/*
 * Exercises the rules of a drive without a screen: dealing a yard, resolving a tap, continuing
 * after a fumble, pricing continues, and adding up winnings. The helpers build a game of identical
 * yards, so a test states only where the fumble lies. A turn runs DealYard, Resolve, then
 * ChangeLevel, and the drive carries its counters from one turn to the next. Box numbers passed to
 * Resolve start at 1, while a deal's boxes and fumbleIndex start at 0.
 */
#include "src/minigames/mysterybox/MysteryDrive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

MysteryBasket Basket(const std::string& typ, int cnt, int order) {
    MysteryBasket basket;
    basket.typ = typ;
    basket.cnt = cnt;
    basket.order = order;
    return basket;
}

// Yard `no` of type 0 with a fumble at fumbleOrder (0: none) and coins elsewhere, each box's
// coins its own order times 10.
MysteryLevel Yard(int no, int type, int fumbleOrder) {
    MysteryLevel level{no, type, {}};
    // An order outside 1 to 4, such as 0, matches no box and leaves four coin baskets. With the
    // fumble at 4 the yard holds coins 10, 20 and 30, then the fumble.
    for (int order = 1; order <= 4; ++order)
        level.baskets.push_back(order == fumbleOrder ? Basket("burst", 0, order) : Basket("coins", order * 10, order));
    return level;
}

MysteryGameData Drive(int fumbleOrder, int type = 0) {
    MysteryGameData data;
    data._id = "g1";
    // Levels run downward from yard 50 to yard 0, 51 in all, so levels[n] is yard 50 - n. Tests
    // that change a single yard rely on this.
    for (int no = 50; no >= 0; --no) data.levels.push_back(Yard(no, type, fumbleOrder));
    return data;
}

// A box the deal leaves unset shows as "kept", so one string comparison covers both the new
// contents and the box that stays as it was.
std::vector<std::string> Shown(const MysteryDrive::Deal& deal) {
    std::vector<std::string> shown;
    for (const auto& box : deal.boxes) shown.push_back(box ? box->typ + ":" + std::to_string(box->cnt) : "kept");
    return shown;
}

// Deals and wins box 1 at the current yard, then moves one yard on.
void WinAndMove(MysteryDrive& drive) {
    // Box 1 must not hold the fumble, or the pick would be no win.
    drive.DealYard();
    drive.Resolve(1);
    drive.ChangeLevel(drive.currentLevel - 1);
}

TEST(MysteryDriveTest, TheSixthFumblePossibleYardWithoutAFumbleIsASureFumble) {
    MysteryDrive drive;
    drive.Start(Drive(4), {});
    // Yards 50 to 46 are won at box 1 while the fumble lies at box 4. These five raise the count
    // to the point where yard 45 is forced.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(drive.DealYard().boxes[0]->typ == "burst") << "yard " << drive.currentLevel;
        drive.Resolve(1);
        drive.ChangeLevel(drive.currentLevel - 1);
    }
    const auto deal = drive.DealYard();
    EXPECT_EQ(Shown(deal), (std::vector<std::string>{"burst:0", "burst:0", "burst:0", "burst:0"}));
    // A forced deal covers the baskets without replacing them: the pick is a fumble, yet its
    // basket still carries box 2's 2 * 10 coins.
    const auto pick = drive.Resolve(2);
    ASSERT_TRUE(pick);
    EXPECT_TRUE(pick->IsFumble());
    EXPECT_EQ(pick->basket.cnt, 20);  // what box 2 really held, reported in the update
    // The forced fumble starts the count over.
    EXPECT_EQ(drive.nonFumbleCount, 0);
}

TEST(MysteryDriveTest, SafeAndJackpotYardsLeaveTheCounterAndItCarriesAcrossGames) {
    MysteryDrive drive;
    auto data = Drive(4);
    data.levels[1].type = 2;  // yard 49 is safe
    data.levels[2].type = 1;  // yard 48 is a jackpot yard
    drive.Start(data, {});
    for (int i = 0; i < 4; ++i) WinAndMove(drive);  // 50 (1), 49, 48, 47 (2)
    EXPECT_EQ(drive.nonFumbleCount, 2);
    // Neither Quit nor the next Start clears the count. The 2 from the first game and three wins
    // at yards 50, 49 and 48 make 5, so yard 47 of the second game is a sure fumble.
    drive.Quit();
    drive.Start(Drive(4), {});
    for (int i = 0; i < 3; ++i) WinAndMove(drive);
    EXPECT_EQ(drive.nonFumbleCount, 5);
    EXPECT_TRUE(drive.DealYard().boxes[0]->RewardType() == CommonRewardType::Fumble);
}

TEST(MysteryDriveTest, AForcedFumbleOnAYardWithoutAFumbleBasketDealsTheYardAsIs) {
    MysteryDrive drive;
    drive.Start(Drive(0), {});
    // Five wins make a forced fumble due, but it needs a fumble basket in the yard. Here there is
    // none, so the flag stays off and the tap on box 3 is an ordinary win.
    for (int i = 0; i < 5; ++i) WinAndMove(drive);
    const auto deal = drive.DealYard();
    EXPECT_EQ(Shown(deal), (std::vector<std::string>{"coins:10", "coins:20", "coins:30", "coins:40"}));
    EXPECT_FALSE(drive.fakeFumbleEnabled);
    const auto pick = drive.Resolve(3);
    ASSERT_TRUE(pick);
    EXPECT_FALSE(pick->IsFumble());
}

// After a forced fumble on the tapped box with the real fumble at another box, the continue
// leaves the tapped box showing the fumble and moves its basket to where the fumble lay.
TEST(MysteryDriveTest, AContinueAfterAForcedFumbleSwapsTheTappedBasketWithTheRealFumble) {
    struct Case {
        int tapped, fumbleAt;
        std::vector<std::string> shown;
        int yieldBox;   // the box that now holds the tapped box's basket
        int yieldCoins;
    };
    // With box 2 tapped and the fumble at 4, box 2 is kept and box 4 now yields box 2's 20 coins.
    // In the last row the tap hit the real fumble, so nothing is swapped and box 1 simply yields
    // its own 10.
    const std::vector<Case> cases = {
        {2, 4, {"coins:10", "kept", "coins:30", "coins:20"}, 4, 20},
        {4, 2, {"coins:10", "coins:40", "coins:30", "kept"}, 2, 40},
        {1, 3, {"kept", "coins:20", "coins:10", "coins:40"}, 3, 10},
        {3, 3, {"coins:10", "coins:20", "kept", "coins:40"}, 1, 10},
    };
    for (const Case& c : cases) {
        MysteryDrive drive;
        drive.Start(Drive(c.fumbleAt), {});
        for (int i = 0; i < 5; ++i) {
            drive.DealYard();
            // The five picks leading up to the forced yard have to be wins, so the tap goes to box
            // 2 if the fumble lies at box 1.
            drive.Resolve(c.fumbleAt == 1 ? 2 : 1);
            drive.ChangeLevel(drive.currentLevel - 1);
        }
        drive.DealYard();
        ASSERT_TRUE(drive.Resolve(c.tapped)->IsFumble());
        // No ChangeLevel comes between, so the next deal is for the same yard, 45, with the swap
        // applied.
        drive.Continued();
        const auto deal = drive.DealYard();
        EXPECT_EQ(Shown(deal), c.shown) << "tapped " << c.tapped << ", fumble at " << c.fumbleAt;
        EXPECT_EQ(drive.fumbleIndex, c.tapped - 1);
        const auto pick = drive.Resolve(c.yieldBox);
        ASSERT_TRUE(pick);
        EXPECT_EQ(pick->basket.cnt, c.yieldCoins) << "tapped " << c.tapped << ", fumble at " << c.fumbleAt;
    }
}

TEST(MysteryDriveTest, AContinueAfterARealFumbleKeepsTheFumbleBoxAndDealsTheOthers) {
    MysteryDrive drive;
    drive.Start(Drive(3), {});
    drive.DealYard();
    ASSERT_TRUE(drive.Resolve(3)->IsFumble());
    // A fumble adds nothing to the winnings.
    EXPECT_TRUE(drive.totalBaskets.empty());
    EXPECT_EQ(Shown(drive.DealYard()), (std::vector<std::string>{"coins:10", "coins:20", "kept", "coins:40"}));
    EXPECT_EQ(drive.fumbleIndex, 2);
}

TEST(MysteryDriveTest, ContinuePricesFollowTheListAndTheLastEntryRepeats) {
    MysteryDrive drive;
    drive.Start(Drive(1), {{1, 0}, {2, 50}, {3, 120}});
    // Start already holds the second entry's price, 50. The first continue moves on to the third,
    // 120, and later ones run past the end of the list and stay there.
    EXPECT_EQ(drive.fumblePrice, 50);
    std::vector<int> prices;
    for (int k = 1; k <= 3; ++k) {
        ++drive.fumbleCount;  // the fumble pop-up opened
        drive.Continued();
        prices.push_back(drive.fumblePrice);
    }
    EXPECT_EQ(prices, (std::vector<int>{120, 120, 120}));
}

TEST(MysteryDriveTest, AMissingPriceEntryTakesTheNearestOneBelow) {
    struct Case {
        std::vector<MysteryBoxReEntryData> list;
        int wanted, price;
    };
    // Entry 4 in a list of 1, 2 and 5 takes entry 2's 40, not the 200 above it. With nothing at or
    // below the wanted entry, as in {4, 70} or an empty list, the price is 0.
    const std::vector<Case> cases = {
        {{{1, 0}, {3, 90}}, 2, 0},
        {{{1, 10}, {2, 40}}, 2, 40},
        {{{4, 70}}, 2, 0},
        {{}, 2, 0},
        {{{1, 5}, {2, 40}, {5, 200}}, 4, 40},
    };
    for (const Case& c : cases) {
        MysteryDrive drive;
        drive.Start({}, c.list);
        EXPECT_EQ(drive.PriceOfEntry(c.wanted), c.price) << "entry " << c.wanted;
    }
}

TEST(MysteryDriveTest, ReportsGoOutOnLeavingEveryFifthYardButTheEnds) {
    MysteryDrive drive;
    drive.Start(Drive(1), {});
    std::vector<int> reported;
    // ChangeLevel returns the yard being left if a report is due, and nothing otherwise. Going
    // from 45 to 44 returns 45; leaving 50 or arriving at 0 returns nothing.
    for (int yard = 50; yard > 0; --yard)
        if (auto left = drive.ChangeLevel(yard - 1)) reported.push_back(*left);
    EXPECT_EQ(reported, (std::vector<int>{45, 40, 35, 30, 25, 20, 15, 10, 5}));
}

TEST(MysteryDriveTest, TotalsKeepOneEntryPerKindAndCountPackBasketsOneEach) {
    MysteryDrive drive;
    MysteryBasket pack = Basket("packs", 3, 1);
    pack.meta_id = "p1";
    pack.item_list = {{"http://x/p1.png", "p1", 3, "gold", "Gold Pack", 100, "regular"}};
    MysteryBasket other = Basket("packs", 2, 2);
    other.meta_id = "p2";
    // The entry for this pack takes its id and image from the basket, not from the item, whose id
    // is p9 and whose image is empty. The pack name comes from the item.
    other.image_url = "http://x/p2.png";
    other.item_list = {{"", "p9", 2, "silver", "", 50, "regular"}};
    drive.AddBasketToTotalRewards(pack);
    drive.AddBasketToTotalRewards(Basket("coins", 25, 2));
    drive.AddBasketToTotalRewards(pack);
    drive.AddBasketToTotalRewards(Basket("coins", 5, 3));
    drive.AddBasketToTotalRewards(other);
    ASSERT_EQ(drive.totalBaskets.size(), 2u);
    const MysteryBasket& packs = drive.totalBaskets[0];
    // The total and the item list count differently. The total is 3 + 1 + 1 = 5, while the item
    // list counts baskets: two for p1 although its item says 3, and one for p2 although its item
    // says 2.
    EXPECT_EQ(packs.cnt, 5);  // 3, then one per further pack basket
    ASSERT_EQ(packs.item_list.size(), 2u);
    EXPECT_EQ(packs.item_list[0].cnt, 2);
    EXPECT_EQ(packs.item_list[1].id, "p2");
    EXPECT_EQ(packs.item_list[1].image_url, "http://x/p2.png");
    EXPECT_EQ(packs.item_list[1].pack_name, "silver");
    EXPECT_EQ(packs.item_list[1].pack_display_name, "");
    EXPECT_EQ(packs.item_list[1].cnt, 1);
    // Coins add up by amount, 25 + 5, and stand second because entries keep the order in which
    // their kinds were first won.
    EXPECT_EQ(drive.totalBaskets[1].cnt, 30);
}

TEST(MysteryDriveTest, ClaimOrderPutsUnknownKindsFirstThenCoinsVipPacksSleevesHardCovers) {
    // Each basket has the same order value, so the result can only come from the kind. "xp" is the
    // kind outside the ranking and goes to the front.
    std::vector<MysteryBasket> won = {Basket("hard_covers", 1, 1), Basket("packs", 1, 1), Basket("xp", 5, 1),
                                      Basket("sleeves", 2, 1), Basket("vip", 3, 1), Basket("coins", 9, 1)};
    std::vector<std::string> order;
    for (const MysteryBasket& basket : MysteryDrive::RewardsOrderBy(won)) order.push_back(basket.typ);
    EXPECT_EQ(order, (std::vector<std::string>{"xp", "coins", "vip", "packs", "sleeves", "hard_covers"}));
}

TEST(MysteryDriveTest, ATapWhereTheYardHasNoBasketYieldsNothing) {
    MysteryDrive drive;
    MysteryGameData data;
    data.levels.push_back({50, 0, {Basket("coins", 1, 1)}});
    drive.Start(data, {});
    drive.DealYard();
    // Box 3 has no basket and box 0 does not exist, as numbering starts at 1. Neither failed tap
    // uses up the deal: box 1 still resolves afterwards.
    EXPECT_FALSE(drive.Resolve(3));
    EXPECT_FALSE(drive.Resolve(0));
    EXPECT_TRUE(drive.Resolve(1));
}

}  // namespace
}  // namespace game::testing
