/*
 * Checks the rules for buying boxes: when plus may add one, which notice explains a refusal, the
 * request and confirmation texts, and the reading of hex colours. The purchase cases take a box
 * from the Box helper, varying its packs, stock or price.
 */
#include "src/store/boxes/BoxPurchaseRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The stock goes into box_created_count, which the rules read as the number of boxes left.
BoxData Box(const std::string& packs, int left) {
    BoxData box;
    box._id = "x1";
    box.box_name = "Big box";
    box.total_no_of_packs = packs;
    box.box_created_count = left;
    box.price = 300;
    return box;
}

TEST(BoxPurchaseRulesTest, PlusIsBoundedByThePacksOfTheNewQuantityAndByTheStock) {
    struct Case {
        std::string packs;
        int left, quantity;
        bool canAdd;
        std::string notice;
    };
    // The limit is five packs in all. With two a box, a second box makes four and passes, a third
    // makes six. In the fourth row three packs would fit, but only two boxes are left.
    const std::vector<Case> cases = {
        {"2", 10, 1, true, ""},
        {"2", 10, 2, false, "MAXIMUM PURCHASE LIMIT IS 2 BOXES"},  // three boxes would be six packs
        {"5", 10, 1, false, "MAXIMUM PURCHASE LIMIT IS 1 BOXES"},
        {"1", 2, 2, false, "REQUIRED QUANTITY OF BOXES IS NOT AVAILABLE"},
        {"x", 10, 4, true, ""},  // an unreadable count is one pack a box
    };
    for (const Case& c : cases) {
        const BoxData box = Box(c.packs, c.left);
        EXPECT_EQ(BoxPurchaseRules::CanAddOne(box, c.quantity), c.canAdd) << c.packs << " " << c.quantity;
        if (!c.canAdd) {
            EXPECT_EQ(BoxPurchaseRules::LimitNotice(box, c.quantity), c.notice) << c.packs;
        }
    }
}

TEST(BoxPurchaseRulesTest, BodyAndConfirmation) {
    BoxData box = Box("2", 10);
    EXPECT_EQ(BoxPurchaseRules::PurchaseBody(box, 2), R"({"attributes":{"item_id":"x1","type":"box","quantity":2}})");
    EXPECT_EQ(BoxPurchaseRules::Confirmation(box, 2),
              "NAME : <color=#FFDB2BFF>BIG BOX</color>\nQUANTITY : <color=#FFDB2BFF>2</color>\nCOST : "
              "<color=#FFDB2BFF>600 COINS</color>");
    // A price of zero adds is_free to the body and switches the confirmation to its own wording.
    box.price = 0;
    EXPECT_EQ(BoxPurchaseRules::PurchaseBody(box, 1),
              R"({"attributes":{"item_id":"x1","type":"box","quantity":1,"is_free":true}})");
    EXPECT_EQ(BoxPurchaseRules::Confirmation(box, 1),
              "<color=#C6C6C6FF><size=130>You are about to buy\nBIG BOX for </size></color>\nFREE");
}

TEST(BoxPurchaseRulesTest, ColoursParseSafely) {
    EXPECT_EQ(BoxPurchaseRules::HexToColor("#FF8000"), engine::Color::FromBytes(255, 128, 0));
    // The fourth pair is alpha: 80 in hex is 128.
    EXPECT_EQ(BoxPurchaseRules::HexToColor("0x00FF0080"), engine::Color::FromBytes(0, 255, 0, 128));
    // "#-1-1-1" has the right length, but signs are not hex digits.
    for (const char* bad : {"", "#FFF", "zzzzzz", "#-1-1-1", "12345678901"})
        EXPECT_FALSE(BoxPurchaseRules::HexToColor(bad).has_value()) << bad;
}

}  // namespace
}  // namespace game
