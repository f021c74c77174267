/*
 * Checks which look a coin gets from its distance to the centre line, and when a centred amount is
 * reported as new.
 */
#include "src/market/auction/CoinWheelRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(CoinWheelRulesTest, LookBandsAroundTheCentreLine) {
    // The limits hold on both sides of the centre: exactly 1.5 away gives Keep, a band of its own
    // between Selected and Near, while exactly 2.5 still counts as Near.
    const std::vector<std::pair<float, ECoinLook>> cases = {
        {0.0f, ECoinLook::Selected}, {1.49f, ECoinLook::Selected}, {-1.49f, ECoinLook::Selected},
        {1.5f, ECoinLook::Keep},     {-1.5f, ECoinLook::Keep},     {1.51f, ECoinLook::Near},
        {2.5f, ECoinLook::Near},     {-2.5f, ECoinLook::Near},     {2.51f, ECoinLook::Far},
        {-7.0f, ECoinLook::Far},
    };
    for (const auto& [offset, look] : cases) EXPECT_EQ(CoinLook(10.0f + offset, 10.0f), look) << offset;
}

TEST(CoinWheelRulesTest, AnAmountIsReportedOnlyWhenItChanges) {
    CoinWheelSelection wheel;
    wheel.selectedCoinValue = 100;
    EXPECT_TRUE(wheel.Centre());
    EXPECT_FALSE(wheel.Centre()) << "centring the same amount again reports nothing";
    wheel.selectedCoinValue = 150;
    EXPECT_TRUE(wheel.Centre());
    EXPECT_TRUE(CoinWheelSelection::CentresAt(11.9f));
    EXPECT_FALSE(CoinWheelSelection::CentresAt(12.0f)) << "a tap during a fling only selects";
}

}  // namespace
}  // namespace game
