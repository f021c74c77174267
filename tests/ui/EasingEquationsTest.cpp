/*
 * Checks the easing curves as plain functions of start, end and a fraction from 0 to 1. A table of
 * named curves feeds the checks that hold for all its entries, namely both ends and the midpoint
 * of in-out curves. Separate tests pin exact values for some curves and look at those that leave
 * the range. Punch stays out of the table because it takes two arguments.
 */
#include "src/ui/EasingEquations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Curve = float (*)(float, float, float);

// Pairs a curve with its name because a function pointer cannot say in a failure message which
// curve it is.
struct Named {
    const char* name;
    Curve curve;
};

// The table is built on the first call and shared afterwards. A new curve added here gets the end
// checks without further code.
const std::vector<Named>& AllCurves() {
    static const std::vector<Named> curves{
        {"Linear", EasingEquations::Linear},           {"Spring", EasingEquations::Spring},
        {"EaseInQuad", EasingEquations::EaseInQuad},   {"EaseOutQuad", EasingEquations::EaseOutQuad},
        {"EaseInOutQuad", EasingEquations::EaseInOutQuad}, {"EaseInCubic", EasingEquations::EaseInCubic},
        {"EaseOutCubic", EasingEquations::EaseOutCubic}, {"EaseInOutCubic", EasingEquations::EaseInOutCubic},
        {"EaseInQuart", EasingEquations::EaseInQuart}, {"EaseOutQuart", EasingEquations::EaseOutQuart},
        {"EaseInOutQuart", EasingEquations::EaseInOutQuart}, {"EaseInQuint", EasingEquations::EaseInQuint},
        {"EaseOutQuint", EasingEquations::EaseOutQuint}, {"EaseInOutQuint", EasingEquations::EaseInOutQuint},
        {"EaseInSine", EasingEquations::EaseInSine},   {"EaseOutSine", EasingEquations::EaseOutSine},
        {"EaseInOutSine", EasingEquations::EaseInOutSine}, {"EaseInExpo", EasingEquations::EaseInExpo},
        {"EaseOutExpo", EasingEquations::EaseOutExpo}, {"EaseInOutExpo", EasingEquations::EaseInOutExpo},
        {"EaseInCirc", EasingEquations::EaseInCirc},   {"EaseOutCirc", EasingEquations::EaseOutCirc},
        {"EaseInOutCirc", EasingEquations::EaseInOutCirc}, {"EaseInBounce", EasingEquations::EaseInBounce},
        {"EaseOutBounce", EasingEquations::EaseOutBounce}, {"EaseInOutBounce", EasingEquations::EaseInOutBounce},
        {"EaseInBack", EasingEquations::EaseInBack},   {"EaseOutBack", EasingEquations::EaseOutBack},
        {"EaseInOutBack", EasingEquations::EaseInOutBack}, {"EaseInElastic", EasingEquations::EaseInElastic},
        {"EaseOutElastic", EasingEquations::EaseOutElastic}, {"EaseInOutElastic", EasingEquations::EaseInOutElastic},
    };
    return curves;
}

// The range starts at 10 rather than 0, so a curve that drops its start value fails. Halfway
// between 10 and 110 is 60.
TEST(EasingEquationsTest, EveryCurveRunsFromStartToEndAndInOutCurvesPassTheMidpoint) {
    for (const auto& [name, curve] : AllCurves()) {
        EXPECT_NEAR(curve(10, 110, 0), 10, 1e-3) << name;
        EXPECT_NEAR(curve(10, 110, 1), 110, 1e-3) << name;
        // The name decides who gets the midpoint check, so an in-out curve listed without InOut in
        // its name would skip it.
        if (std::string(name).find("InOut") != std::string::npos) {
            EXPECT_NEAR(curve(10, 110, 0.5f), 60, 1e-3) << name;
        }
    }
}

TEST(EasingEquationsTest, CurvesInUseGiveTheirValues) {
    struct Case {
        Curve curve;
        float t, expected;
    };
    // EaseInOutQuad is 2 * t * t up to the middle and mirrored after it: 0.25 gives 0.125, or
    // 12.5, and 0.9 gives 1 - 2 * 0.1 * 0.1, or 98.
    const Case cases[] = {
        {EasingEquations::Linear, 0.25f, 25},       {EasingEquations::Linear, 0.8f, 80},
        {EasingEquations::EaseInOutQuad, 0.25f, 12.5f}, {EasingEquations::EaseInOutQuad, 0.5f, 50},
        {EasingEquations::EaseInOutQuad, 0.75f, 87.5f}, {EasingEquations::EaseInOutQuad, 0.9f, 98},
        {EasingEquations::EaseInQuad, 0.5f, 25},    {EasingEquations::EaseOutQuad, 0.5f, 75},
        {EasingEquations::EaseInCubic, 0.5f, 12.5f}, {EasingEquations::EaseOutCubic, 0.5f, 87.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve(0, 100, c.t), c.expected, 1e-3) << c.t;
    // From 100 to 0 the same eighth of the way is taken off the start, leaving 87.5.
    EXPECT_NEAR(EasingEquations::EaseInOutQuad(100, 0, 0.25f), 87.5f, 1e-3);  // downwards as well
}

// These curves pass beyond their ends on purpose, so callers cannot assume a value within the
// range. Punch is a swing around zero: it is 0 at both ends and nonzero in between.
TEST(EasingEquationsTest, OvershootingCurvesLeaveTheRangeAndPunchSettles) {
    EXPECT_LT(EasingEquations::EaseInBack(0, 100, 0.2f), 0);
    EXPECT_GT(EasingEquations::EaseOutBack(0, 100, 0.8f), 100);
    EXPECT_GT(EasingEquations::EaseOutElastic(0, 100, 0.1f), 100);
    EXPECT_FLOAT_EQ(EasingEquations::Punch(2, 0), 0);
    EXPECT_FLOAT_EQ(EasingEquations::Punch(2, 1), 0);
    EXPECT_NE(EasingEquations::Punch(2, 0.1f), 0);
}

}  // namespace
}  // namespace game
