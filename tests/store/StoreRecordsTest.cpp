/*
 * Checks the store's records without a server or a screen. JSON text is read into packs and store
 * lists, records are written back with their keys in a fixed order, and VIP items and display
 * texts are derived from them. The tests build their own records and share no state, so they can
 * run in any order.
 */
#include "src/base/JsonRecord.h"
#include "src/model/BoxData.h"
#include "src/model/PackDetail.h"
#include "src/model/PackRecords.h"
#include "src/model/StoreData.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/store/vip/UserVIPResponseData.h"
#include "src/store/vip/VIPData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Keys the record does not know are skipped, and fields missing from the text keep their defaults.
TEST(StoreRecordsTest, APackWithoutItsFlagsIsFixedStockWithoutACountdown) {
    const auto pack = TryParseRecord<PackDetail>(R"({"_id":"p1","pack_name":"Gold","unknown":[1,2]})");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->is_dynamic, 0);
    EXPECT_FALSE(pack->is_expires);
    EXPECT_EQ(pack->expires_at, 0);
    // Text where a number belongs fails the whole record; the caller gets nothing instead of a
    // pack with a default price.
    EXPECT_FALSE(TryParseRecord<PackDetail>(R"({"pack_price":"cheap"})"));
}

TEST(StoreRecordsTest, TheCoversStoreDataReadsEveryListItSells) {
    const auto data = TryParseRecord<StoreData>(
        R"({"coin_bundles":[{"_id":"c","no_of_coins":5}],"boxes":[{"_id":"x","total_no_of_packs":"3"}],)"
        R"("packs":[{"_id":"p"}],"combo":[{"_id":"k","b_cvrs":2}],"freeTime":60})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->coin_bundles.at(0).no_of_coins, 5);
    // The pack count of a box stays text in the record; it becomes a number when a VIP item is
    // made from the box.
    EXPECT_EQ(data->boxes.at(0).total_no_of_packs, "3");
    EXPECT_EQ(data->packs.at(0)._id, "p");
    EXPECT_EQ(data->combo.at(0).b_cvrs, 2);
    EXPECT_EQ(data->freeTime, 60);
}

TEST(StoreRecordsTest, RemainingTimeGoesNegativeOnceTheSaleHasEnded) {
    PackDetail pack;
    pack.expires_at = 1000;
    // The argument is the current time: 1000 - 400 leaves 600, and 1000 - 1500 gives -500, not
    // clamped to zero.
    EXPECT_EQ(pack.RemainingTime(400), 600);
    EXPECT_EQ(pack.RemainingTime(1500), -500);
}

TEST(StoreRecordsTest, ThePackRecordWritesItsKeysInTheirOrder) {
    detail::Json json;
    to_json(json, PackDetail{});
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    // Asserted first so that the indexes below are in range. A field added, or moved across one of
    // the pinned positions, shows up here.
    ASSERT_EQ(keys.size(), 53u);
    EXPECT_EQ(keys.front(), "_id");
    EXPECT_EQ(keys[5], "store_order");
    EXPECT_EQ(keys[35], "pack_id");
    EXPECT_EQ(keys[41], "abs_shop_banner_image_url");
    EXPECT_EQ(keys.back(), "is_fotl");
}

TEST(StoreRecordsTest, VIPItemsTakeTheirFieldsFromPacksAndBoxes) {
    PackDetail pack;
    pack._id = "p";
    pack.pack_name = "Gold";
    pack.no_of_cards = 5;
    // The two shop images are easy to swap: the plain one becomes the frame, the banner becomes
    // the main image.
    pack.abs_shop_image_url = "frame";
    pack.abs_shop_banner_image_url = "main";
    pack.one_time_per_user = true;
    const VIPData fromPack = VIPData::FromPack(pack);
    EXPECT_EQ(fromPack.type, StoreItemType::Packs);
    EXPECT_EQ(fromPack.count, 5);
    EXPECT_EQ(fromPack.frame_image_url, "frame");
    EXPECT_EQ(fromPack.image_url, "main");
    EXPECT_EQ(fromPack.one_time_per_user, 1);

    // Only text that is a whole number counts. "3.5" gives 0, not 3, and so do empty text and
    // letters.
    for (const auto& [packs, count] : std::vector<std::pair<std::string, int>>{{"6", 6}, {"3.5", 0}, {"", 0}, {"x", 0}}) {
        BoxData box;
        box.total_no_of_packs = packs;
        box.abs_side1_image_url = "side";
        const VIPData fromBox = VIPData::FromBox(box);
        EXPECT_EQ(fromBox.type, StoreItemType::Boxes);
        EXPECT_EQ(fromBox.count, count) << packs;
        EXPECT_EQ(fromBox.frame_image_url, "side");
        EXPECT_TRUE(fromBox.image_url.empty());
    }
}

TEST(StoreRecordsTest, TheVipBadgeReadsHoursUnderADayAndWholeDaysAbove) {
    struct Case {
        int hours;
        float multiplier;
        std::string text;
    };
    // Days are rounded down, so 36 and 47 hours both read 1 DAY. The bonus line appears for
    // multipliers 2 and 1.5 but not for 1 or 0.
    const std::vector<Case> cases = {
        {12, 1, "VIP ACCESS FOR <color=#FFE673FF><size=89>12 HOURS</size></color>"},
        {12, 2, "VIP ACCESS FOR <color=#FFE673FF><size=89>12 HOURS</size></color> &\nGET "
                "<color=#FFE673FF><size=89>2x</size></color> DAILY BONUS COINS"},
        {36, 2, "VIP ACCESS FOR <color=#FFE673FF><size=89>1 DAY</size></color> &\nGET "
                "<color=#FFE673FF><size=89>2x</size></color> DAILY BONUS COINS"},
        {47, 1.5f, "VIP ACCESS FOR <color=#FFE673FF><size=89>1 DAY</size></color> &\nGET "
                   "<color=#FFE673FF><size=89>1.5x</size></color> DAILY BONUS COINS"},
        {72, 0, "VIP ACCESS FOR <color=#FFE673FF><size=89>3 DAYS</size></color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinBundleTexts::VipText(c.hours, c.multiplier), c.text) << c.hours;
}

TEST(StoreRecordsTest, TheCoinConfirmationNamesTheBundleItsCoinsAndItsCost) {
    CoinsBundle bundle;
    bundle.bundle_name = "Chest of coins";
    bundle.no_of_coins = 3000;
    bundle.price = 4.99;
    EXPECT_EQ(CoinBundleTexts::Confirmation(bundle),
              "NAME : <color=#FFDB2BFF>CHEST OF COINS</color>\nQUANTITY : <color=#FFDB2BFF>3000 COINS</color>\n"
              "COST : <color=#FFDB2BFF>$ 4.99</color>");
    // The price label has no space after the dollar sign, unlike the confirmation above, and a
    // whole price drops its decimals.
    EXPECT_EQ(CoinBundleTexts::Price(0.99), "$0.99");
    EXPECT_EQ(CoinBundleTexts::Price(5), "$5");
    EXPECT_EQ(CoinBundleTexts::OfferTag(20), "20% MORE");
}

TEST(StoreRecordsTest, TheVIPBodyWritesItsAttributesInTheirOrder) {
    EXPECT_EQ(ToJsonText(VIPBody(1, "Asia/Kolkata")), R"({"attributes":{"vip":1,"timeZone":"Asia/Kolkata"}})");
    EXPECT_EQ(ToJsonText(VIPBody()), R"({"attributes":{"vip":0,"timeZone":""}})");
}

}  // namespace
}  // namespace game
