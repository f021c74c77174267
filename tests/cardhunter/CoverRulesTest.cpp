/*
 * Checks the text, counting and quantity rules for covers with plain values, without a screen,
 * requests or frames. CoverRules and ComboContents turn counts or a bundle into words, numbers and
 * a reward kind, and keep nothing between the calls made here. ComboStepper does hold state: Plus
 * and Minus move a quantity, and the two buttons and the message follow from it.
 */
#include "src/cardhunter/covers/ComboStepper.h"
#include "src/cardhunter/covers/CoverRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

TEST(CoverRulesTest, ClaimTextsNameEachKindGranted) {
    struct Case {
        int sleeves, hardCovers;
        std::string text;
    };
    // A count of 1 takes the singular and higher counts the plural. A kind at zero or below is
    // left out, and the line break appears only between two kinds, so 0/0 and -1/0 give an empty
    // text.
    const std::vector<Case> cases = {
        {1, 0, "<color=#FFC300FF>1</color> SLEEVE"},
        {2, 1, "<color=#FFC300FF>2</color> SLEEVES\n<color=#FFC300FF>1</color> HARD COVER"},
        {0, 3, "<color=#FFC300FF>3</color> HARD COVERS"},
        {0, 0, ""},
        {-1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CoverRules::ClaimText(c.sleeves, c.hardCovers), c.text) << c.sleeves << "/" << c.hardCovers;
}

TEST(CoverRulesTest, TheBoxKindIgnoresSpacesAndCase) {
    EXPECT_EQ(CoverRules::GetCoverType("SLEEVES"), CommonRewardType::Sleeves);
    EXPECT_EQ(CoverRules::GetCoverType("Slee ves"), CommonRewardType::Sleeves);
    EXPECT_EQ(CoverRules::GetCoverType("HARDCOVERS"), CommonRewardType::HardCovers);
    // Hard covers are also the result for a name that mentions neither kind.
    EXPECT_EQ(CoverRules::GetCoverType("Combo"), CommonRewardType::HardCovers);
}

TEST(CoverRulesTest, TheFreeCoverWaitIsCutToWholeSeconds) {
    // The fraction is dropped rather than rounded: 59999 gives 59 and 999 gives 0. A negative wait
    // keeps its sign instead of being raised to zero.
    const std::vector<std::pair<std::int64_t, int>> cases = {{59999, 59}, {90000, 90}, {999, 0}, {0, 0}, {-4000, -4}};
    for (const auto& [ms, seconds] : cases) EXPECT_EQ(CoverRules::FreeCoverSeconds(ms), seconds) << ms;
}

TEST(CoverRulesTest, TheConfirmationNamesTheBundleTheQuantityAndTheCost) {
    ComboDetail combo;
    combo.nm = "Sleeves pack";
    combo.price = 120;
    // The cost is the price times the quantity, 120 * 3 = 360, and the name is put in upper case.
    EXPECT_EQ(CoverRules::BuyConfirmationText(combo, 3),
              "NAME : <color=#FFDB2BFF>SLEEVES PACK</color>\nQUANTITY : <color=#FFDB2BFF>3</color>\n"
              "COST : <color=#FFDB2BFF>360 COINS</color>");
    // At a price of 0 the word FREE replaces both the amount and COINS.
    combo.price = 0;
    EXPECT_EQ(CoverRules::BuyConfirmationText(combo, 1),
              "NAME : <color=#FFDB2BFF>SLEEVES PACK</color>\nQUANTITY : <color=#FFDB2BFF>1</color>\n"
              "COST : <color=#FFDB2BFF>FREE</color>");
}

TEST(CoverRulesTest, ACellCountsItsBundleByKind) {
    ComboDetail sleeves;
    sleeves.b_cvrs = 2;
    ComboDetail hard;
    hard.i_cvrs = 3;
    ComboDetail mixed;
    mixed.b_cvrs = 1;
    mixed.i_cvrs = 1;
    mixed.coins = 50;
    mixed.boost = 2;
    EXPECT_EQ(ComboContents::Of(sleeves).count, "2");
    EXPECT_EQ(ComboContents::Of(sleeves).word, "SLEEVES");
    EXPECT_EQ(ComboContents::Of(hard).word, "HARDCOVERS");
    EXPECT_EQ(ComboContents::Of(hard).coinMessage, "YOU DON'T HAVE ENOUGH COINS TO BUY THE COVERS");
    // A mixed bundle counts all its parts, coins and boosts included: 1 + 1 + 50 + 2 = 54.
    EXPECT_EQ(ComboContents::Of(mixed).count, "54");
    EXPECT_EQ(ComboContents::Of(mixed).word, "Combos");
    EXPECT_EQ(ComboContents::Of(mixed).coinMessage, "YOU DON'T HAVE ENOUGH COINS TO BUY THE PowerUps");
}

TEST(ComboStepperTest, CoinsForTwoBundlesStopPlusAtTwo) {
    // With 200 coins at 100 a bundle the limit is 2. The message appears only when that limit is
    // reached and goes away again once Minus moves below it.
    ComboStepper stepper(100, true, 200, "short");
    EXPECT_TRUE(stepper.plusInteractable());
    EXPECT_FALSE(stepper.messageShown());
    stepper.Plus();
    EXPECT_EQ(stepper.quantity(), 2);
    EXPECT_FALSE(stepper.plusInteractable());
    EXPECT_TRUE(stepper.messageShown());
    EXPECT_EQ(stepper.message(), "YOU CANNOT BUY MORE THAN 2 COVERS");
    stepper.Minus();
    EXPECT_EQ(stepper.quantity(), 1);
    EXPECT_FALSE(stepper.messageShown());
    EXPECT_TRUE(stepper.plusInteractable());
    EXPECT_FALSE(stepper.minusInteractable());
}

TEST(ComboStepperTest, PlentyOfCoinsStopAtTheLimitOfFive) {
    ComboStepper stepper(10, true, 100000, "short");
    // Six presses from 1 would lead to 7, and the coins would pay for 10000 bundles, so it is the
    // fixed limit of 5 that stops Plus and words the message. Minus likewise stops at 1.
    for (int i = 0; i < 6; ++i) stepper.Plus();
    EXPECT_EQ(stepper.quantity(), 5);
    EXPECT_FALSE(stepper.plusInteractable());
    EXPECT_EQ(stepper.message(), "MAXIMUM PURCHASE LIMIT IS 5 COVERS");
    for (int i = 0; i < 6; ++i) stepper.Minus();
    EXPECT_EQ(stepper.quantity(), 1);
    EXPECT_FALSE(stepper.minusInteractable());
}

TEST(ComboStepperTest, AFreeBundleStaysAtOneAndShortCoinsWarnAtOnce) {
    // A free bundle cannot be multiplied, so both buttons are off from the start, and having no
    // coins brings up no message.
    const ComboStepper free(0, true, 0, "short");
    EXPECT_FALSE(free.plusInteractable());
    EXPECT_FALSE(free.minusInteractable());
    EXPECT_FALSE(free.messageShown());
    // Here 50 coins do not pay for even one bundle of 100, so the text given as the last argument
    // is shown before any press.
    const ComboStepper poor(100, true, 50, "YOU DON'T HAVE ENOUGH COINS TO BUY THE COVERS");
    EXPECT_TRUE(poor.messageShown());
    EXPECT_EQ(poor.message(), "YOU DON'T HAVE ENOUGH COINS TO BUY THE COVERS");
    EXPECT_FALSE(poor.plusInteractable());
}

}  // namespace
}  // namespace game::testing
