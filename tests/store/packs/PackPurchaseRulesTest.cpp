/*
 * Checks the rules that pack cells and the card reveal go by. PackStepper carries state: it gets
 * the stock, price and coins, is reset, and is then driven by Plus and Minus, with its quantity,
 * notice and enabled flags read afterwards. PackCountdown also carries state and advances by Tick.
 * The purchase rules and the rarity panel instead work from the pack, card or numbers passed in.
 */
#include "src/store/packs/PackCountdown.h"
#include "src/store/packs/PackPurchaseRules.h"
#include "src/store/packs/PackStepper.h"
#include "src/store/reveal/RevealRarity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Plus is tapped while it is usable.
TEST(PackStepperTest, PlusStopsAtTheCoinsTheStockOrTheLimitWithItsNotice) {
    struct Case {
        const char* name;
        int remaining;
        double price;
        int coins;
        int quantity;
        std::string notice;
    };
    // Stock and limit can both stop the same tap; with five left, the limit's notice is the one
    // shown.
    const std::vector<Case> cases = {
        {"120 a pack, 300 coins: two, as the test for three fails", 10, 120, 300, 2, "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS"},
        {"200 a pack, 300 coins: the price of one decides, so two", 10, 200, 300, 2, "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS"},
        {"three left", 3, 10, 1000, 3, "REQUIRED QUANTITY OF PACKS IS NOT AVAILABLE"},
        {"ten left", 10, 10, 1000, 5, "MAXIMUM PURCHASE LIMIT IS 5 PACKS"},
        {"five left: the limit speaks first", 5, 10, 1000, 5, "MAXIMUM PURCHASE LIMIT IS 5 PACKS"},
        {"five left and the coins for five exactly", 5, 10, 50, 5, "MAXIMUM PURCHASE LIMIT IS 5 PACKS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PackStepper stepper(c.remaining, c.price, c.coins);
        stepper.Reset(c.coins);
        // The cap of ten taps ends the loop even if plus never became disabled; the highest
        // quantity expected is 5, four taps from one.
        for (int taps = 0; stepper.plusEnabled() && taps < 10; ++taps) stepper.Plus();
        EXPECT_EQ(stepper.quantity(), c.quantity);
        EXPECT_EQ(stepper.notice(), c.notice);
        EXPECT_FALSE(stepper.plusEnabled());
        // A further tap is checked for the stock and the limit alone, where it must change neither
        // the quantity nor the notice.
        if (c.notice == PackPurchaseRules::NOT_ENOUGH_COINS) continue;
        // At a limit plus only repeats why.
        EXPECT_FALSE(stepper.Plus());
        EXPECT_EQ(stepper.quantity(), c.quantity);
        EXPECT_EQ(stepper.notice(), c.notice);
    }
}

TEST(PackStepperTest, MinusStopsAtOneAndClearsTheNoticeOnceAffordable) {
    PackStepper stepper(10, 120, 300);
    stepper.Reset(300);
    // Going to two brings up the coins notice, because three packs at 120 would cost 360 of the
    // 300 coins. Stepping back has to clear it and free plus again.
    stepper.Plus();
    EXPECT_TRUE(stepper.Minus());
    EXPECT_EQ(stepper.quantity(), 1);
    EXPECT_EQ(stepper.notice(), "");
    EXPECT_TRUE(stepper.plusEnabled());
    // One is the lowest quantity, so a second Minus reports that nothing changed.
    EXPECT_FALSE(stepper.Minus());
    EXPECT_FALSE(stepper.minusEnabled());
}

TEST(PackPurchaseRulesTest, SoldOutOnceSoldAndUsedReachTheCount) {
    struct Case {
        int count, sold, used, dynamic;
        bool soldOut;
    };
    // Sold and used are added together: 8 + 2 reaches 10, 8 + 1 does not. An empty count is sold
    // out at once, since 0 reaches 0.
    const Case cases[] = {
        {10, 8, 2, 0, true},   // sold + used equals the count
        {10, 8, 1, 0, false},  // one left
        {10, 9, 2, 0, true},   // past the count
        {10, 10, 0, 1, false},  // a dynamic pack never sells out
        {0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        PackDetail pack;
        pack.pack_count = c.count;
        pack.pack_sold_count = c.sold;
        pack.pack_used_count = c.used;
        pack.is_dynamic = c.dynamic;
        // The pack is on offer in all cases, so a missing offer badge can only come from its being
        // sold out.
        pack.on_offer = 1;
        SCOPED_TRACE(std::to_string(c.sold) + " sold and " + std::to_string(c.used) + " used of " + std::to_string(c.count));
        EXPECT_EQ(PackPurchaseRules::SoldOut(pack), c.soldOut);
        EXPECT_EQ(PackPurchaseRules::BadgesFor(pack).offer, !c.soldOut);  // a sold-out pack shows no badge
    }
}

TEST(PackPurchaseRulesTest, TextsOfTheCell) {
    // Two words are kept before the dots. The cut goes by words and not by length, so fifty
    // letters without a space stay whole.
    EXPECT_EQ(PackPurchaseRules::ShortDescription("Three word pack"), "Three word...");
    EXPECT_EQ(PackPurchaseRules::ShortDescription(std::string(50, 'x')), std::string(50, 'x'));
    // Hours beyond whole days appear from two upwards in these cases: 49 hours shows just the
    // days, 50 adds 2 HOURS. The leading space belongs to the text, and under a day it becomes a
    // clock without one.
    EXPECT_EQ(PackPurchaseRules::CountdownText(49, 0, 0), " 2 DAYS");
    EXPECT_EQ(PackPurchaseRules::CountdownText(50, 0, 0), " 2 DAYS 2 HOURS");
    EXPECT_EQ(PackPurchaseRules::CountdownText(24, 0, 0), " 1 DAY");
    EXPECT_EQ(PackPurchaseRules::CountdownText(30, 0, 0), " 1 DAY 6 HOURS");
    EXPECT_EQ(PackPurchaseRules::CountdownText(23, 5, 9), "23:05:09");
    PackDetail pack;
    pack.pack_name = "Rookies";
    pack.pack_price = 120;
    EXPECT_EQ(PackPurchaseRules::Confirmation(pack, 2),
              "NAME : <color=#FFDB2BFF>ROOKIES</color>\nQUANTITY : <color=#FFDB2BFF>2</color>\nCOST : "
              "<color=#FFDB2BFF>240 COINS</color>");
    // A price of zero reads FREE instead of 0 COINS; above, 2 * 120 gives the 240.
    pack.pack_price = 0;
    EXPECT_EQ(PackPurchaseRules::Confirmation(pack, 1),
              "NAME : <color=#FFDB2BFF>ROOKIES</color>\nQUANTITY : <color=#FFDB2BFF>1</color>\nCOST : "
              "<color=#FFDB2BFF>FREE</color>");
}

TEST(PackCountdownTest, TicksBorrowAndEndAfterTheLastSecond) {
    // The texts are those after one tick: 49 hours become 48:59:59 and read 2 DAYS, while 61
    // seconds become one minute.
    const std::vector<std::pair<int, std::string>> cases = {
        {49 * 3600, " 2 DAYS"}, {51 * 3600, " 2 DAYS 2 HOURS"}, {23 * 3600, "22:59:59"}, {61, "00:01:00"}};
    for (const auto& [seconds, text] : cases) {
        PackCountdown countdown(seconds);
        EXPECT_TRUE(countdown.Tick());
        EXPECT_EQ(countdown.Text(), text) << seconds;
    }
    PackCountdown last(1);
    // True means there is still something to show, zero included, which is the opposite sense to
    // DealCountdown's Tick. The next tick returns false and ends it.
    EXPECT_TRUE(last.Tick());
    EXPECT_EQ(last.Text(), "00:00:00");
    EXPECT_FALSE(last.Tick());
}

TEST(PackPurchaseRulesTest, PurchaseBodyKeepsTheServersKeyOrder) {
    PackDetail pack;
    pack._id = "p1";
    pack.pack_price = 50;
    // A paid pack of fixed stock leaves out is_free and the dynamic keys, whatever the last two
    // arguments are.
    EXPECT_EQ(PackPurchaseRules::PurchaseBody(pack, 2, 0, 0),
              R"({"attributes":{"item_id":"p1","type":"pack","quantity":2,"is_dynamic":0}})");
    pack.pack_price = 0;
    pack.is_dynamic = 1;
    pack.group_ids = {"g1"};
    // The arguments 7 and 30 land in remaining_count and com_per. Collection ids that were not set
    // are written as null, not as an empty list.
    EXPECT_EQ(PackPurchaseRules::PurchaseBody(pack, 1, 7, 30),
              R"({"attributes":{"item_id":"p1","type":"pack","quantity":1,"is_dynamic":1,"is_free":true,)"
              R"("remaining_count":7,"com_per":30,"collection_ids":null,"group_ids":["g1"]}})");
}

TEST(RevealRarityTest, PanelTextsAndTriggersByKind) {
    Card card;
    card.card_type = "base";
    card.card_limit = "500";
    card.card_serial_number = 12;
    card.card_count = 2;
    // The card is number 12 of a run of 500, and the user holds 2 of it.
    const RevealRarity limited = RevealRarity::For(card);
    EXPECT_EQ(limited.rarityType.value_or(""), "BASE LIMITED");
    EXPECT_EQ(limited.userCount.value_or(""), "2");
    EXPECT_EQ(limited.globalCount.value_or(""), "500");
    EXPECT_EQ(limited.rarityCount.value_or(""), "12/500");
    card.card_type = "insert";
    EXPECT_EQ(RevealRarity::For(card).rarityType.value_or(""), "SUPER RARE CARD");
    card.card_limit = "99999";
    // Only the limit has changed, from 500 to 99999, and the insert drops from super rare to rare.
    EXPECT_EQ(RevealRarity::For(card).rarityType.value_or(""), "RARE CARD");
    // The first argument is the kind being left and the second the kind being entered; no change
    // of kind gives an empty trigger.
    EXPECT_EQ(RevealRarity::Trigger(ECardType::LimitedInsert, ECardType::Base), "SpecialToNormal");
    EXPECT_EQ(RevealRarity::Trigger(ECardType::Base, ECardType::Base), "");
    EXPECT_EQ(RevealRarity::Trigger(ECardType::Base, ECardType::UnLimitedInsert), "NormalToInsert");
}

}  // namespace
}  // namespace game
