/*
 * Compares what RevealRarity::Trigger returns for all sixteen ordered pairs of four card kinds
 * with a table of expected trigger names.
 */
#include "src/store/reveal/RevealRarity.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace game {
namespace {

// The rarity panel's trigger when the front card changes kind, row by the previous kind.
TEST(RevealRarityTest, TheTriggerFollowsThePreviousAndTheNewKind) {
    constexpr std::array<ECardType, 4> KINDS = {ECardType::Base, ECardType::LimitedInsert, ECardType::UnLimitedInsert,
                                                ECardType::BaseLimited};
    // Columns follow KINDS just as the rows do. Staying on Base or on BaseLimited gives an empty
    // string, while staying on either insert kind gives a loop: from 1 to 1 is LimitedInsertLoop,
    // but from 0 to 1 is NormalToLimitedInsert.
    const std::array<std::array<const char*, 4>, 4> expected = {{
        {"", "NormalToLimitedInsert", "NormalToInsert", "LimitedInsertLoop"},
        {"SpecialToNormal", "LimitedInsertLoop", "NormalToInsert", "LimitedInsertLoop"},
        {"SpecialToNormal", "NormalToLimitedInsert", "InsertLoop", "LimitedInsertLoop"},
        {"SpecialToNormal", "NormalToLimitedInsert", "NormalToInsert", ""},
    }};
    for (std::size_t from = 0; from < KINDS.size(); ++from)
        for (std::size_t to = 0; to < KINDS.size(); ++to)
            EXPECT_EQ(RevealRarity::Trigger(KINDS[from], KINDS[to]), expected[from][to]) << "row " << from << ", column " << to;
}

}  // namespace
}  // namespace game
