/*
 * Checks how JSON text turns into the account's records through TryParseRecord, and back into text
 * through ToJsonText. The reading rules are the same for nested records: unknown keys are skipped,
 * missing keys leave the default, and one value of the wrong kind fails the whole record. A
 * failure shows as an empty optional, so a caller has to test the result before using it.
 */
#include "src/model/Modules.h"
#include "src/model/ModuleUnlockedAttributes.h"
#include "src/model/Reward.h"
#include "src/model/UserDetailsResponseModel.h"
#include "src/core/UserStateResponses.h"
#include "src/net/AccountModels.h"
#include "src/base/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Two values need care here. xp_points arrives as the text "1200" and is read as a number, and the
// phone number 5551234567 is above 2147483647, so it does not fit in 32 bits.
TEST(UserRecords, TheUserRecordReadsWhatItKnowsAndIgnoresTheRest) {
    const auto user = TryParseRecord<UserDetailsResponseModel>(R"({
        "user_id": "u1", "nick_name": "Bo", "profile_picture": null, "first_name": "Bo", "last_name": "Jackson",
        "phone": 5551234567, "type": "USER", "source": "Email", "on_boarding_v2": 1,
        "score": {"level": 7, "xp_points": "1200", "coins": 350, "offer_wall_coins": 30, "future": true},
        "video_ad_coins": 20, "modules_claimed": [1, 4], "device": {"device_token": "t"},
        "auctionBaseData": {"listing_fees": 25, "feature_fees": 50},
        "enable_promocode": true, "a_key_from_a_later_server": {"nested": [1, 2]}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->user_id, "u1");
    // The shown name is made of first_name and last_name, not of nick_name.
    EXPECT_EQ(user->UserName(), "Bo Jackson");
    EXPECT_EQ(user->profile_picture, "");  // null keeps the default
    EXPECT_EQ(user->phone, 5551234567);
    EXPECT_EQ(user->score.level, 7);
    EXPECT_EQ(user->score.xp_points, 1200);
    EXPECT_EQ(user->score.offer_wall_coins, 30);
    EXPECT_EQ(user->video_ad_coins, 20);
    EXPECT_EQ(user->modules_claimed, (std::vector<int>{1, 4}));
    EXPECT_EQ(user->device.device_token, "t");
    EXPECT_EQ(user->auctionBaseData.listing_fees, 25);
    EXPECT_TRUE(user->enable_promocode);
}

TEST(UserRecords, MissingKeysLeaveEmptyMembers) {
    const auto user = TryParseRecord<UserDetailsResponseModel>("{}");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->nick_name, "");
    EXPECT_EQ(user->score.coins, 0);
    EXPECT_EQ(user->update_time.card, "");
    // modules_claimed is optional: a missing key gives no value at all, which differs from an
    // empty list.
    EXPECT_FALSE(user->modules_claimed);

    const auto module = TryParseRecord<Modules>(R"({"mod_id": 3})");
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->isLocked);  // locked unless the server says otherwise
    EXPECT_EQ(TryParseRecord<Modules>(R"({"isLocked": false})")->isLocked, false);
}

TEST(UserRecords, AValueOfTheWrongKindFailsTheWholeRecord) {
    // Numbers are not bent to fit: 1.5 is not cut to 1, and 99999999999, above the 32-bit limit of
    // 2147483647, is refused instead of wrapping. Likewise 1 does not pass for true, and one bad
    // element fails a whole list. The last entries are not objects at all: an array, a string,
    // empty text and text that breaks off.
    const std::vector<std::string> broken = {
        R"({"score": 5})",
        R"({"score": {"coins": "many"}})",
        R"({"score": {"coins": 1.5}})",
        R"({"score": {"coins": 99999999999}})",
        R"({"modules_claimed": "1,2"})",
        R"({"modules_claimed": [1, "two"]})",
        R"({"enable_promocode": 1})",
        R"({"nick_name": {"first": "Bo"}})",
        R"({"device": []})",
        R"([])",
        R"("user")",
        "",
        "{\"user_id\": ",
    };
    for (const std::string& text : broken) EXPECT_FALSE(TryParseRecord<UserDetailsResponseModel>(text)) << text;
}

// The two envelopes carry their time differently: the user reply as text under "timestamp", the
// modules reply as a number under "ts".
TEST(UserRecords, RepliesCarryTheirDataInsideTheEnvelope) {
    const auto user = TryParseRecord<UserResponseModel>(
        R"({"status":200,"message":"OK","timestamp":"1700000000","data":{"nick_name":"Bo"}})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->status, 200);
    EXPECT_EQ(user->data.nick_name, "Bo");

    const auto modules = TryParseRecord<UnlockedModulesResponseModel>(
        R"({"status":200,"ts":1700000000,"data":{"available_modules":[{"uniq_no":2,"nm":"STORE","status":1}],
            "modules":[{"mod_id":2,"ord":1,"level":3}]}})");
    ASSERT_TRUE(modules);
    EXPECT_EQ(modules->ts, 1700000000);
    ASSERT_EQ(modules->data.modules.size(), 1u);
    EXPECT_EQ(modules->data.modules[0].level, 3);
    EXPECT_EQ(modules->data.available_modules[0].nm, "STORE");
}

// The text is compared exactly, so it must come out without spaces. It is the body that UserAPI's
// UpdateModuleInfo sends.
TEST(UserRecords, TheModuleUnlockBodyIsTheAttributesEnvelope) {
    ModuleUnlockedAttributes body;
    body.attributes.module_locked = 7;
    EXPECT_EQ(ToJsonText(body), R"({"attributes":{"module_locked":7}})");
}

// Case is ignored but the word must match in full: "Packs" gives Pack, while the singular "pack"
// is unknown and falls back to Coins, as does an empty type.
TEST(UserRecords, RewardTypesReadInAnyCaseAndUnknownOnesCountAsCoins) {
    const std::vector<std::pair<std::string, CommonRewardType>> cases = {
        {"xp", CommonRewardType::XP},           {"COINS", CommonRewardType::Coins},
        {"Packs", CommonRewardType::Pack},      {"boxes", CommonRewardType::Box},
        {"hard_covers", CommonRewardType::HardCovers}, {"sleeves", CommonRewardType::Sleeves},
        {"cards", CommonRewardType::Cards},     {"VIP", CommonRewardType::VIP},
        {"physical_box", CommonRewardType::PhysicalBox}, {"free_spin", CommonRewardType::FreeSpin},
        {"fumble", CommonRewardType::Coins},    {"", CommonRewardType::Coins},
        {"pack", CommonRewardType::Coins},
    };
    for (const auto& [type, kind] : cases) {
        Reward reward;
        reward.type = type;
        EXPECT_EQ(reward.RewardType(), kind) << type;
    }
}

}  // namespace
}  // namespace game
