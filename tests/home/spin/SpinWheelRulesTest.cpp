/*
 * Checks the rules of the spin wheel without loading a scene: the texts on segments, pop-ups and
 * purchases, the choice between the spin and the buy button, and the motion of a spin. Texts and
 * buttons come from plain functions compared with exact results. For the motion, TargetFor turns a
 * number of turns and a segment index into a time and an angle, SpinMotion is built from that
 * target and a starting rotation, and RunSpin steps it until it is done. Normalised then folds the
 * final rotation so it can be compared with a segment's place.
 */
#include "src/home/spin/SpinWheelRules.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

using namespace SpinWheelRules;

// Zero takes the plural like the numbers above one (0 FREE SPINS), and XP has no plural at all, so
// a rule that only appends an S would fail here.
TEST(SpinWheelRules, SegmentLabelsAreSingularOnlyForOne) {
    const struct {
        CommonRewardType kind;
        int value;
        const char* label;
    } cases[] = {
        {CommonRewardType::VIP, 1, "1 VIP HOUR"},          {CommonRewardType::VIP, 24, "24 VIP HOURS"},
        {CommonRewardType::FreeSpin, 0, "0 FREE SPINS"},   {CommonRewardType::FreeSpin, 1, "1 FREE SPIN"},
        {CommonRewardType::XP, 1, "1 XP"},                 {CommonRewardType::XP, 25, "25 XP"},
        {CommonRewardType::HardCovers, 1, "1 HARD COVER"}, {CommonRewardType::HardCovers, 3, "3 HARD COVERS"},
        {CommonRewardType::Sleeves, 1, "1 SLEEVE"},        {CommonRewardType::Sleeves, 2, "2 SLEEVES"},
        {CommonRewardType::Coins, 1, "1 COIN"},            {CommonRewardType::Coins, 250, "250 COINS"},
    };
    for (const auto& c : cases) EXPECT_EQ(SegmentLabel(c.kind, c.value), c.label) << c.label;
}

// A kind can read differently here than on a segment: one free spin is 1 SPIN instead of 1 FREE
// SPIN, and HARD COVERS stays plural even for one. One shared text function could not satisfy both
// tables.
TEST(SpinWheelRules, PopUpTextsKeepTheirOwnWordings) {
    const struct {
        CommonRewardType kind;
        int count;
        const char* text;
    } cases[] = {
        {CommonRewardType::Sleeves, 1, "1 SLEEVE"},          {CommonRewardType::Sleeves, 4, "4 SLEEVES"},
        {CommonRewardType::HardCovers, 1, "1 HARD COVERS"},  {CommonRewardType::HardCovers, 2, "2 HARD COVERS"},
        {CommonRewardType::Coins, 1, "1 COIN"},              {CommonRewardType::Coins, 50, "50 COINS"},
        {CommonRewardType::FreeSpin, 1, "1 SPIN"},           {CommonRewardType::FreeSpin, 2, "2 SPINS"},
    };
    // The expected text is wrapped in an optional so that a nullopt answer fails the comparison
    // instead of being dereferenced.
    for (const auto& c : cases) EXPECT_EQ(PopUpText(c.kind, c.count), std::optional<std::string>(c.text)) << c.text;
    EXPECT_EQ(PopUpText(CommonRewardType::VIP, 24), std::nullopt);  // the template's own text stays
    EXPECT_EQ(PopUpText(CommonRewardType::XP, 10), std::nullopt);
}

TEST(SpinWheelRules, BuyLabelsAndTheQuestionBeforeAPurchase) {
    // The flag changes only the colour of the number; singular or plural still follows the count.
    EXPECT_EQ(BuyLabel(false, 1), "BUY <color=#FFC500FF>1</color> SPIN");
    EXPECT_EQ(BuyLabel(false, 3), "BUY <color=#FFC500FF>3</color> SPINS");
    EXPECT_EQ(BuyLabel(true, 3), "BUY <color=#FFFFFFFF>3</color> SPINS");
    EXPECT_EQ(BuyLabel(true, 1), "BUY <color=#FFFFFFFF>1</color> SPIN");
    EXPECT_EQ(BuyConfirmation(3, 150),
              "Do you want to buy <color=#FFC300FF>3</color> spins for <color=#FFC300FF>150</color> coins?");
    EXPECT_EQ(BuyConfirmation(1, 150), "Do you want to buy <color=#FFC300FF>1</color> spin for <color=#FFC300FF>150</color> coins");
}

TEST(SpinWheelRules, TheButtonsFollowTheSpinsAndTheVipState) {
    EXPECT_EQ(ButtonsFor(3, false, false), SpinButtons::Spin);
    // Of the three cases with no spins left, only true followed by false keeps Spin.
    EXPECT_EQ(ButtonsFor(0, false, false), SpinButtons::Buy);
    EXPECT_EQ(ButtonsFor(0, true, false), SpinButtons::Spin);  // a previewed VIP wheel offers no purchase
    EXPECT_EQ(ButtonsFor(0, true, true), SpinButtons::Buy);
}

// Steps a spin at 60 frames a second as the wheel does; answers the frames it took.
int RunSpin(SpinMotion& motion, float& lowest, bool& clockwise) {
    int frames = 0;
    float last = motion.Rotation();
    clockwise = true;
    lowest = last;
    // Only Done ends this loop, so a motion that never finishes would hang the test.
    while (!motion.Done()) {
        motion.Advance(1.0f / 60);
        const float now = motion.Rotation();
        clockwise = clockwise && now <= last;  // clockwise is a falling counter-clockwise angle
        lowest = std::min(lowest, now);
        last = now;
        ++frames;
    }
    return frames;
}

TEST(SpinWheelRules, SevenTurnsToSegmentTwoTravel2430DegreesInAboutFiveAndAHalfSecondsAndStopAt90) {
    const SpinTarget target = TargetFor(7, 2);
    EXPECT_FLOAT_EQ(target.time, 17.5f);
    // 7 x 360 = 2520, less 2 x 45 for the segment, is 2430.
    EXPECT_FLOAT_EQ(target.maxAngle, 2430.0f);
    SpinMotion motion(0, target, engine::Ease::OutCubic);
    float lowest = 0;
    bool clockwise = false;
    const int frames = RunSpin(motion, lowest, clockwise);
    // 17.5 / 3 is 5.83: the motion ends in about a third of the target's time.
    EXPECT_NEAR(frames / 60.0, 5.83, 0.02);
    EXPECT_TRUE(clockwise);
    EXPECT_FLOAT_EQ(lowest, -2430.0f);
    // The wheel stops at -2430, and -2430 + 7 x 360 = 90.
    EXPECT_FLOAT_EQ(Normalised(motion.FinalRotation()), 90.0f);
}

TEST(SpinWheelRules, ASecondSpinStartsWhereTheFirstStoppedAndTravelsItsAnglePlusTheRotation) {
    SpinMotion motion(90, TargetFor(5, 0), engine::Ease::Linear);
    EXPECT_FLOAT_EQ(motion.Rotation(), 90.0f);  // no jump at the start
    float lowest = 0;
    bool clockwise = false;
    const int frames = RunSpin(motion, lowest, clockwise);
    EXPECT_NEAR(frames / 60.0, 4.17, 0.02);
    EXPECT_TRUE(clockwise);
    EXPECT_FLOAT_EQ(90 - lowest, 1890.0f);  // 5 x 360 plus the 90 it stood at
    EXPECT_FLOAT_EQ(Normalised(motion.FinalRotation()), 0.0f);
}

TEST(SpinWheelRules, EveryDrawEndsWithItsSegmentUnderThePointer) {
    // Segments lie 45 degrees apart. For 5 turns to index 3 the angle is 1800 - 135 = 1665, and
    // -1665 folds back to 135.
    for (int turns = MIN_TURNS; turns <= MAX_TURNS; ++turns)
        for (int index = 0; index < 8; ++index)
            EXPECT_FLOAT_EQ(Normalised(-TargetFor(turns, index).maxAngle), static_cast<float>((index * 45) % 360))
                << turns << " turns to " << index;
}

}  // namespace
}  // namespace game::testing
