/*
 * Pins the rules behind the achievement pop-up: which buttons a tier offers, how progress and
 * rewards are worded, which artwork a badge gets and which tier is the first ready to claim. Tiers
 * are built in memory by one helper and handed straight to the functions, so no screen or server
 * takes part. The tests share no state, and a new situation is usually one more row in a table.
 */
#include "src/home/achievements/AchievementController.h"
#include "src/home/achievements/AchievementRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Reaching the target does not set enabled here; a case that wants a tier ready to claim has to
// pass it as true itself.
AchievementTier Tier(int done, int target, bool claimed, bool enabled = false, std::string type = "bronze") {
    AchievementTier tier;
    tier.tier_type = std::move(type);
    tier.u_activity_count = done;
    tier.activity_count = target;
    tier.claimed = claimed;
    tier.enabled = enabled;
    return tier;
}

TEST(AchievementRules, ThePopUpOffersWhatTheTierAllows) {
    struct Case {
        AchievementTier tier;
        bool gotoProfile;
        TierButtons expected;
    };
    // The second and fourth rows hold the same 10/10 tier and differ only in gotoProfile, so the
    // claim text going from CLAIM to empty is the work of that flag alone.
    const Case cases[] = {
        {Tier(7, 10, false), false, {true, "CLAIM", false, true, false, false}},
        {Tier(10, 10, false, true), false, {true, "CLAIM", true, false, true, false}},
        {Tier(12, 10, true), false, {true, "CLAIMED", false, false, true, false}},
        {Tier(10, 10, false, true), true, {false, "", false, false, false, true}},
    };
    for (const Case& c : cases) {
        const TierButtons got = TierButtonsFor(c.tier, c.gotoProfile);
        const std::string at = std::to_string(c.tier.u_activity_count) + "/" + std::to_string(c.tier.activity_count);
        EXPECT_EQ(got.claimShown, c.expected.claimShown) << at;
        EXPECT_EQ(got.claimText, c.expected.claimText) << at;
        EXPECT_EQ(got.claimInteractive, c.expected.claimInteractive) << at;
        EXPECT_EQ(got.closeGroup, c.expected.closeGroup) << at;
        EXPECT_EQ(got.shareGroup, c.expected.shareGroup) << at;
        EXPECT_EQ(got.switchGroup, c.expected.switchGroup) << at;
    }
}

// Coins print as a bare number while VIP counts hours and gains an H. The badge name keeps its
// case in the congratulation but is upper-cased in the share text.
TEST(AchievementRules, TextsOfProgressRewardsClaimAndShare) {
    EXPECT_EQ(TierCountText(Tier(7, 10, false)), "7/10");
    EXPECT_EQ(TierCountText(Tier(12, 10, true)), "12/10");  // as the server sends it
    AchievementReward coins;
    coins.type = "coins";
    coins.count = 500;
    AchievementReward vip;
    vip.type = "VIP";
    vip.count = 24;
    EXPECT_EQ(TierRewardText(coins), "500");
    EXPECT_EQ(TierRewardText(vip), "24 H");
    EXPECT_EQ(ClaimedBadgeText("Gold Trader"),
              "Congratulations you have successfully unlocked\n<color=#FFC500FF>Gold Trader</color> Badge");
    EXPECT_EQ(BadgeShareText("Gold Trader"), "Look what I just unlocked!\n\nA GOLD TRADER Badge!! Check it out..");
}

TEST(AchievementRules, ABadgeComesFromItsTiersArtworkByActivity) {
    AchievementController controller;
    // card_hunter stands before spin_wheel on purpose: getting g2 proves the search goes by
    // activity and not by position.
    controller.goldBadge = {{"card_hunter", {1, 0, 0, 1}, "g1"}, {"spin_wheel", {1, 0, 0, 1}, "g2"}};
    controller.bronzeBadge = {{"spin_wheel", {0, 1, 0, 1}, "b1"}};
    controller.silverBadge = {};
    // Tier names match exactly. An empty, unknown or differently cased name such as GOLD falls
    // back to the bronze list and gives b1.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"gold", "spin_wheel", "g2"}, {"gold", "card_hunter", "g1"}, {"bronze", "spin_wheel", "b1"},
        {"", "spin_wheel", "b1"},     {"ruby", "spin_wheel", "b1"},   {"GOLD", "spin_wheel", "b1"},
    };
    for (const auto& [tier, activity, glyph] : cases) {
        const auto badge = controller.GetAchievementTierIcon(tier, activity);
        ASSERT_TRUE(badge) << tier << " " << activity;
        EXPECT_EQ(badge->glyph, glyph) << tier << " " << activity;
    }
    // The fallback is for tier names only. Silver is a known tier, so its empty list gives
    // nothing, although bronze has a spin_wheel badge.
    EXPECT_FALSE(controller.GetAchievementTierIcon("gold", "quests"));
    EXPECT_FALSE(controller.GetAchievementTierIcon("silver", "spin_wheel"));  // an empty list
}

TEST(AchievementRules, TheFirstReadyTierIsTheFirstReachedAndUnclaimedInServerOrder) {
    Achievement first;
    first.achievement_id = "a";
    first.tiers = {Tier(5, 5, true, true, "bronze"), Tier(3, 10, false, false, "silver")};
    Achievement second;
    second.achievement_id = "b";
    second.tiers = {Tier(5, 5, true, true, "bronze"), Tier(10, 10, false, true, "silver"), Tier(25, 25, false, true, "gold")};
    const Achievement* owner = nullptr;
    // The list is a named variable so that its elements outlive the reads through tier and owner
    // below. The first achievement is passed over whole: its bronze is claimed and its silver
    // stands at 3/10.
    const std::vector<Achievement> list = {first, second, second};
    const AchievementTier* tier = AchievementController::FirstClaimableTier(list, &owner);
    ASSERT_NE(tier, nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->achievement_id, "b");
    EXPECT_EQ(tier->tier_type, "silver");
    // The owner argument may be left out, and a list with nothing ready gives null.
    EXPECT_EQ(AchievementController::FirstClaimableTier({first}), nullptr);
}

}  // namespace
}  // namespace game::testing
