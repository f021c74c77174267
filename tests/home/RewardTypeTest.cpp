/*
 * Checks how reward records turn their type text into a CommonRewardType. Reward, BaseReward and
 * AchievementReward are given the same texts side by side, because their tables do not agree on
 * all of them. A second test parses records from JSON to show which keys feed the result.
 */
#include "src/model/Reward.h"
#include "src/base/JsonRecord.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RewardType, EachLineMapsItsOwnTable) {
    using K = CommonRewardType;
    // The columns differ in two rows: "cards" is Cards for Reward but Coins for the others, and
    // "burst" is Coins for Reward but Fumble for the others. "PACKS" shows that case is ignored,
    // while " packs" and "pack" show that neither spaces nor a missing plural are forgiven.
    // Unknown and empty texts become Coins.
    const struct {
        const char* type;
        K general, shortLine, quest;
    } cases[] = {
        {"xp", K::XP, K::XP, K::XP},
        {"coins", K::Coins, K::Coins, K::Coins},
        {"Packs", K::Pack, K::Pack, K::Pack},
        {"PACKS", K::Pack, K::Pack, K::Pack},
        {"boxes", K::Box, K::Box, K::Box},
        {"hard_covers", K::HardCovers, K::HardCovers, K::HardCovers},
        {"sleeves", K::Sleeves, K::Sleeves, K::Sleeves},
        {"cards", K::Cards, K::Coins, K::Coins},
        {"burst", K::Coins, K::Fumble, K::Fumble},
        {"VIP", K::VIP, K::VIP, K::VIP},
        {"physical_box", K::PhysicalBox, K::PhysicalBox, K::PhysicalBox},
        {"free_spin", K::FreeSpin, K::FreeSpin, K::FreeSpin},
        {" packs", K::Coins, K::Coins, K::Coins},
        {"pack", K::Coins, K::Coins, K::Coins},
        {"", K::Coins, K::Coins, K::Coins},
        {"level", K::Coins, K::Coins, K::Coins},
        {"trades", K::Coins, K::Coins, K::Coins},
    };
    for (const auto& c : cases) {
        Reward reward;
        reward.type = c.type;
        BaseReward shortLine;
        shortLine.typ = c.type;
        AchievementReward quest;
        quest.type = c.type;
        EXPECT_EQ(reward.RewardType(), c.general) << '"' << c.type << '"';
        EXPECT_EQ(shortLine.RewardType(), c.shortLine) << '"' << c.type << '"';
        EXPECT_EQ(quest.RewardType(), c.quest) << '"' << c.type << '"';
    }
}

TEST(RewardType, ALineIsReadFromItsKeysAndAMissingTypeIsCoins) {
    // Value and count differ, so swapped keys would show.
    const auto reward = TryParseRecord<Reward>(R"({"value":5,"type":"packs","count":2,"meta_id":"m"})");
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->count, 2);
    EXPECT_EQ(reward->value, 5);
    EXPECT_EQ(reward->RewardType(), CommonRewardType::Pack);
    // This record uses the short keys typ and cnt.
    const auto deal = TryParseRecord<DealsReward>(R"({"typ":"burst","cnt":3})");
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->cnt, 3);
    EXPECT_EQ(deal->RewardType(), CommonRewardType::Fumble);
    // The VIP in desc must not be taken for a type.
    const auto quest = TryParseRecord<QuestReward>(R"({"count":48,"desc":"VIP"})");
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->RewardType(), CommonRewardType::Coins);
}

}  // namespace
}  // namespace game
