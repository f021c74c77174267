#include "src/store/packs/PackCountdown.h"
#include "src/store/packs/PackPurchaseRules.h"
#include "src/store/packs/PackStepper.h"
#include "src/store/reveal/RevealRarity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(PackStepperTest, PlusStopsAtTheCoinsTheStockOrTheLimitWithItsNotice) {
    struct Case {
        int remaining;
        double price;
        int coins;
        int taps;
        int quantity;
        std::string notice;
    };
    const std::vector<Case> cases = {
        {10, 120, 300, 4, 2, "YOU DON'T HAVE ENOUGH COINS TO BUY THE PACKS"},
        {3, 10, 1000, 4, 3, "REQUIRED QUANTITY OF PACKS IS NOT AVAILABLE"},
        {10, 10, 1000, 6, 5, "MAXIMUM PURCHASE LIMIT IS 5 PACKS"},
    };
    for (const Case& c : cases) {
        PackStepper stepper(c.remaining, c.price, c.coins);
        stepper.Reset(c.coins);
        for (int i = 0; i < c.taps; ++i) stepper.Plus();
        EXPECT_EQ(stepper.quantity(), c.quantity) << c.remaining;
        EXPECT_EQ(stepper.notice(), c.notice) << c.remaining;
        EXPECT_FALSE(stepper.plusEnabled()) << c.remaining;
    }
}

TEST(PackStepperTest, MinusStopsAtOneAndClearsTheNoticeOnceAffordable) {
    PackStepper stepper(10, 120, 300);
    stepper.Reset(300);
    stepper.Plus();
    EXPECT_TRUE(stepper.Minus());
    EXPECT_EQ(stepper.quantity(), 1);
    EXPECT_EQ(stepper.notice(), "");
    EXPECT_TRUE(stepper.plusEnabled());
    EXPECT_FALSE(stepper.Minus());
    EXPECT_FALSE(stepper.minusEnabled());
}

TEST(PackPurchaseRulesTest, TextsOfTheCell) {
    EXPECT_EQ(PackPurchaseRules::ShortDescription("Three word pack"), "Three word...");
    EXPECT_EQ(PackPurchaseRules::ShortDescription(std::string(50, 'x')), std::string(50, 'x'));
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
    pack.pack_price = 0;
    EXPECT_EQ(PackPurchaseRules::Confirmation(pack, 1),
              "NAME : <color=#FFDB2BFF>ROOKIES</color>\nQUANTITY : <color=#FFDB2BFF>1</color>\nCOST : "
              "<color=#FFDB2BFF>FREE</color>");
}

TEST(PackCountdownTest, TicksBorrowAndEndAfterTheLastSecond) {
    const std::vector<std::pair<int, std::string>> cases = {
        {49 * 3600, " 2 DAYS"}, {51 * 3600, " 2 DAYS 2 HOURS"}, {23 * 3600, "22:59:59"}, {61, "00:01:00"}};
    for (const auto& [seconds, text] : cases) {
        PackCountdown countdown(seconds);
        EXPECT_TRUE(countdown.Tick());
        EXPECT_EQ(countdown.Text(), text) << seconds;
    }
    PackCountdown last(1);
    EXPECT_TRUE(last.Tick());
    EXPECT_EQ(last.Text(), "00:00:00");
    EXPECT_FALSE(last.Tick());
}

TEST(PackPurchaseRulesTest, PurchaseBodyKeepsTheServersKeyOrder) {
    PackDetail pack;
    pack._id = "p1";
    pack.pack_price = 50;
    EXPECT_EQ(PackPurchaseRules::PurchaseBody(pack, 2, 0, 0),
              R"({"attributes":{"item_id":"p1","type":"pack","quantity":2,"is_dynamic":0}})");
    pack.pack_price = 0;
    pack.is_dynamic = 1;
    pack.group_ids = {"g1"};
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
    const RevealRarity limited = RevealRarity::For(card);
    EXPECT_EQ(limited.rarityType.value_or(""), "BASE LIMITED");
    EXPECT_EQ(limited.userCount.value_or(""), "2");
    EXPECT_EQ(limited.globalCount.value_or(""), "500");
    EXPECT_EQ(limited.rarityCount.value_or(""), "12/500");
    card.card_type = "insert";
    EXPECT_EQ(RevealRarity::For(card).rarityType.value_or(""), "SUPER RARE CARD");
    card.card_limit = "99999";
    EXPECT_EQ(RevealRarity::For(card).rarityType.value_or(""), "RARE CARD");
    EXPECT_EQ(RevealRarity::Trigger(ECardType::LimitedInsert, ECardType::Base), "SpecialToNormal");
    EXPECT_EQ(RevealRarity::Trigger(ECardType::Base, ECardType::Base), "");
    EXPECT_EQ(RevealRarity::Trigger(ECardType::Base, ECardType::UnLimitedInsert), "NormalToInsert");
}

}  // namespace
}  // namespace game
