/*
 * Pins the exact strings shown to the player: yard labels, win lines, reward tiles, fumble
 * prompts, and the pop-up and summary texts. Inputs are a reward kind or type, a count and
 * sometimes pack details; several functions return an empty optional for a kind they have no text
 * for. The list builders are checked for order and number of entries as well, since the tiles are
 * made from their output.
 */
#include "src/minigames/mysterybox/MysteryTexts.h"
#include "src/minigames/rewards/RewardPopUpTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

TEST(MysteryTextsTest, YardLabels) {
    EXPECT_EQ(MysteryTexts::YardLabel(50), "50 YARDS");
    EXPECT_EQ(MysteryTexts::YardLabel(2), "2 YARDS");
    EXPECT_EQ(MysteryTexts::YardLabel(1), "1 YARD");
    EXPECT_EQ(MysteryTexts::YardLabel(0), "TOUCHDOWN");
}

TEST(MysteryTextsTest, RewardLines) {
    MysteryBasket named;
    named.item_list = {{"", "p", 1, "", "Gold Rush", 0, ""}};
    struct Case {
        CommonRewardType kind;
        int count;
        MysteryBasket basket;
        std::string line;
    };
    // A pack's display name is upper-cased and replaces the word PACK, with no plural added: 2 of
    // "Gold Rush" gives "2 GOLD RUSH". Without a name the line falls back to PACK. VIP counts are
    // hours and are not turned into days here.
    const std::vector<Case> cases = {
        {CommonRewardType::Coins, 1, {}, "YOU WON 1 COIN"},
        {CommonRewardType::Coins, 25, {}, "YOU WON 25 COINS"},
        {CommonRewardType::Pack, 2, named, "YOU WON 2 GOLD RUSH"},
        {CommonRewardType::Pack, 1, {}, "YOU WON 1 PACK"},
        {CommonRewardType::HardCovers, 3, {}, "YOU WON 3 HARD COVERS"},
        {CommonRewardType::Sleeves, 1, {}, "YOU WON 1 SLEEVE"},
        {CommonRewardType::VIP, 1, {}, "YOU WON 1 HOUR OF VIP"},
        {CommonRewardType::VIP, 6, {}, "YOU WON 6 HOURS OF VIP"},
        {CommonRewardType::Fumble, 0, {}, "OH NO ! FUMBLE"},
    };
    // The "-" stands in for a missing line, so an unexpected empty result fails as a plain string
    // mismatch.
    for (const Case& c : cases) EXPECT_EQ(MysteryTexts::RewardLine(c.kind, c.count, c.basket).value_or("-"), c.line);
    EXPECT_FALSE(MysteryTexts::RewardLine(CommonRewardType::XP, 3, {}));
}

TEST(MysteryTextsTest, GoalLineVipDurations) {
    // Up to 24 the tile shows hours; from 25 on it shows whole days with the rest dropped, so 47 /
    // 24 gives 1 day and 60 / 24 gives 2.
    const std::vector<std::pair<int, std::string>> cases = {{24, "24 HOURS"}, {25, "1 DAY"}, {47, "1 DAY"}, {48, "2 DAYS"}, {60, "2 DAYS"}};
    for (const auto& [hours, text] : cases)
        EXPECT_EQ(MysteryTexts::RewardTile({"vip", hours, {}}, true).count.value_or("-"), text) << hours;
}

TEST(MysteryTextsTest, TheRewardListEndsWithTheFumbleTile) {
    // The fumble tile is appended even if the input already lists a "burst". That entry is sorted
    // to the back as well, so the result ends with two.
    const auto list = MysteryTexts::RewardList({{"burst", 0, {}}, {"covers", 2, {}}, {"packs", 1, {}}, {"xp", 3, {}}, {"vip", 5, {}}, {"coins", 9, {}}});
    std::vector<std::string> kinds;
    for (const auto& entry : list) kinds.push_back(entry.type);
    EXPECT_EQ(kinds, (std::vector<std::string>{"xp", "coins", "vip", "packs", "covers", "burst", "burst"}));
    const auto fumble = MysteryTexts::RewardTile(list.back(), false);
    EXPECT_EQ(fumble.kindLabel, "FUMBLE");
    EXPECT_TRUE(fumble.fumble);
    EXPECT_FALSE(fumble.count);
}

TEST(MysteryTextsTest, APackEntryGivesOneGoalLineTilePerPack) {
    MysteryBoxJackpotRewardsData packs{"packs", 3, {{"", "a", 1, "", "Alpha", 0, ""}, {"", "b", 2, "", "", 0, ""}, {"", "c", 4, "", "Gamma", 0, ""}}};
    // Coins sort ahead of packs, so tiles[0] is the coins and tiles[1] to tiles[3] are packs a, b
    // and c. Each takes its own item's count, which is why b has 2 and not the entry's 3.
    const auto tiles = MysteryTexts::GoalLineTiles({packs, {"coins", 500, {}}});
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(MysteryTexts::RewardTile(tiles[0], true).count.value_or("-"), "500 COINS");
    EXPECT_EQ(tiles[2].cnt, 2);
    EXPECT_EQ(MysteryTexts::RewardTile(tiles[1], true).packName.value_or("-"), "ALPHA");
    // A pack without a display name gives an empty text that is present, not a missing one, which
    // would read "-".
    EXPECT_EQ(MysteryTexts::RewardTile(tiles[2], true).packName.value_or("-"), "");
    EXPECT_FALSE(MysteryTexts::RewardTile(tiles[3], true).count);  // left as the template has it
}

TEST(MysteryTextsTest, FumbleDescriptions) {
    // A price of 0 switches to the free wording, which mentions neither coins nor quitting.
    EXPECT_EQ(MysteryTexts::FumbleDescription(0), "PLAY ON FOR FREE");
    EXPECT_EQ(MysteryTexts::FumbleDescription(75),
              "PAY <color=#FFDB2BFF>75 COINS</color> TO KEEP PLAYING OR QUIT TO LOSE ALL REWARDS");
}

TEST(RewardPopUpTextsTest, ValuesOfBothGames) {
    using K = CommonRewardType;
    struct Case {
        MiniGame game;
        K kind;
        int count;
        std::string trigger, title, value;
    };
    const auto kick = MiniGame::KickTacToe;
    const auto box = MiniGame::MysteryBox;
    // Wording depends on the game: one hour of VIP reads HOURS in one and HOUR in the other. In
    // the mystery box, VIP beyond 24 hours splits into days and leftover hours: 30 is 1 day 6
    // hours, 49 is 2 days 1 hour, and 48 drops the hours part.
    const std::vector<Case> cases = {
        {box, K::Coins, 10, "NonPacks", "COINS", "10 COINS"},
        {box, K::Coins, 1, "NonPacks", "COINS", "1 COIN"},
        {box, K::VIP, 30, "NonPacks", "VIP", "1 DAYS 6 HOURS OF VIP"},
        {box, K::Pack, 1, "Packs", "PACKS", "1 PACK"},
        {box, K::VIP, 24, "NonPacks", "VIP", "24 HOURS OF VIP"},
        {box, K::VIP, 48, "NonPacks", "VIP", "2 DAYS OF VIP"},
        {box, K::VIP, 49, "NonPacks", "VIP", "2 DAYS 1 HOURS OF VIP"},
        {box, K::VIP, 1, "NonPacks", "VIP", "1 HOURS OF VIP"},
        {kick, K::VIP, 1, "NonPacks", "VIP", "1 HOUR OF VIP"},
        {box, K::HardCovers, 1, "NonPacks", "COVERS", "1 HARD COVERS"},
        {kick, K::HardCovers, 1, "NonPacks", "COVERS", "1 HARD COVER"},
        {kick, K::Sleeves, 2, "NonPacks", "COVERS", "2 SLEEVES"},
        {kick, K::FreeSpin, 1, "NonPacks", "FREE SPINS", "1 FREE SPIN"},
    };
    for (const Case& c : cases) {
        const auto text = RewardPopUpTextFor(c.game, c.kind, c.count);
        // ASSERT ends the test here, because the lines below dereference the optional.
        ASSERT_TRUE(text) << c.value;
        EXPECT_EQ(text->trigger, c.trigger);
        EXPECT_EQ(text->title, c.title);
        EXPECT_EQ(text->value, c.value);
    }
    // Support differs by game too: free spins have a text in the other game but none here.
    EXPECT_FALSE(RewardPopUpTextFor(box, K::FreeSpin, 2));
    EXPECT_FALSE(RewardPopUpTextFor(kick, K::XP, 2));
}

TEST(RewardPopUpTextsTest, SummaryRows) {
    EXPECT_EQ(SummaryRowTextFor(CommonRewardType::Coins, 1)->description, "COIN");
    EXPECT_EQ(SummaryRowTextFor(CommonRewardType::Coins, 40)->description, "COINS");
    EXPECT_EQ(SummaryRowTextFor(CommonRewardType::VIP, 2)->description, "VIP HOURS");
    EXPECT_EQ(SummaryRowTextFor(CommonRewardType::HardCovers, 1)->description, "HARD COVER");
    // The count goes into the title and the unit into the description, unlike the pop-up, which
    // joins both in its value.
    EXPECT_EQ(SummaryRowTextFor(CommonRewardType::Sleeves, 3)->title, "3");
    EXPECT_FALSE(SummaryRowTextFor(CommonRewardType::XP, 3));
}

}  // namespace
}  // namespace game::testing
