/*
 * Builds a coins cell from the store's template and fills it with bundles to see which of its
 * marks show. One cell takes the cases in turn through SetData, so they also prove that a mark
 * shown for one bundle is hidden again for the next.
 */
#include "src/store/cells/StoreCellTemplates.h"
#include "src/store/coins/StoreCoinsItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

struct StoreCoinsItemTest : ::testing::Test {
    // Members are initialised in the order written: the builder and the holder must exist before
    // the cell is built from them.
    engine::World world;
    engine::TemplateBuilder b;
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    StoreCoinsItem& cell = *storeui::BuildCoinsCell(b, holder).GetComponent<StoreCoinsItem>();
};

TEST_F(StoreCoinsItemTest, TheOfferTagWinsOverTheOneTimeMarkAndTheBadgeFollowsTheVipHours) {
    struct Case {
        int onOffer, oneTime, vipHours;
        float multiplier;
        bool offer, once, badge, bonus;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, 0, true, false, false, false},
        {0, 1, 12, 1, false, true, true, false},
        {0, 0, 36, 2, false, false, true, true},
    };
    for (const Case& c : cases) {
        CoinsBundle bundle;
        bundle.bundle_name = "Chest of coins";
        bundle.no_of_coins = 3000;
        bundle.price = 4.99;
        bundle.on_offer = c.onOffer;
        // Set in all cases, so the offer panel is seen to follow on_offer and not the percentage.
        bundle.disc_pct = 20;
        bundle.one_time_per_user = c.oneTime;
        bundle.no_of_vip_hours = c.vipHours;
        bundle.reward_multiplier = c.multiplier;
        cell.SetData(bundle, "Store", nullptr);
        EXPECT_EQ(cell.packName->text(), "CHEST OF COINS");
        EXPECT_EQ(cell.coinsValue->text(), "3000");
        EXPECT_EQ(cell.priceText->text(), "$4.99");
        EXPECT_EQ(cell.offerPanel->activeSelf(), c.offer) << c.vipHours;
        if (c.offer) {
            EXPECT_EQ(cell.offerTag->text(), "20% MORE");
        }
        EXPECT_EQ(cell.oneTimeofferPanel->activeSelf(), c.once) << c.vipHours;
        EXPECT_EQ(cell.vipBonusImage->activeSelf(), c.badge) << c.vipHours;
        // The bonus is hidden through the text's parent, so the check looks there and not at the
        // text itself.
        EXPECT_EQ(cell.vipMultiplierText->gameObject().parent()->activeSelf(), c.bonus) << c.vipHours;
    }
    // The cell still holds the last case: 36 hours read as one day, with a multiplier of 2.
    EXPECT_EQ(cell.vipMultiplierText->text(), "2x");
    EXPECT_EQ(cell.vipText->text(), "VIP ACCESS FOR <color=#FFE673FF><size=89>1 DAY</size></color> &\nGET "
                                    "<color=#FFE673FF><size=89>2x</size></color> DAILY BONUS COINS");
}

}  // namespace
}  // namespace game
