/*
 * Checks the easing functions from four sides: exact end values, reference samples, mirror
 * symmetry, and smoothness together with range. The tests that walk through curves build them by
 * casting integers to Ease, so they rely on the enum's order as well as its names. InOutBounce has
 * to stay last, and from InSine on each family must list its in, out and in-out forms in that
 * order.
 */
#include "engine/anim/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::Evaluate;

// Casts every integer from 0 to InOutBounce, so a curve added after InOutBounce would go untested
// by the callers.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

std::string Name(Ease e) { return "ease " + std::to_string(static_cast<int>(e)); }

// The comparison is exact because a tween must land on its target without a rounding error. Time
// outside 0..1 is clamped, and NaN gives the start value.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : AllEases()) {
        EXPECT_EQ(Evaluate(e, 0), 0.0f) << Name(e);
        EXPECT_EQ(Evaluate(e, 1), 1.0f) << Name(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << Name(e) << " below the range";
        EXPECT_EQ(Evaluate(e, 3), 1.0f) << Name(e) << " above the range";
        EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << Name(e);
    }
    EXPECT_EQ(Evaluate(static_cast<Ease>(99), 0.3f), 0.3f) << "an unknown curve is linear";
}

TEST(EaseTest, CurvesHaveTheirStandardValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The samples can be worked by hand. InOutQuad at 0.25 is 2 * 0.0625 = 0.125, and at 0.75 it
    // is 1 - 0.5 * 0.5 / 2 = 0.875. OutBounce at 0.2 is still on its first arc, 7.5625 * 0.04 =
    // 0.3025.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.2f, 0.3025f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << Name(c.ease) << " at " << c.t;
}

// Each out curve mirrors its in curve, and each in-out curve is symmetric about its middle.
TEST(EaseTest, OutAndInOutFormsMirrorTheInForm) {
    for (int family = static_cast<int>(Ease::InSine); family <= static_cast<int>(Ease::InBounce); family += 3) {
        const Ease in = static_cast<Ease>(family);
        const Ease out = static_cast<Ease>(family + 1);
        const Ease inOut = static_cast<Ease>(family + 2);
        // The in-out forms of Back and Elastic have constants of their own.
        const bool halvesIn = in != Ease::InBack && in != Ease::InElastic;
        for (float t = 0.05f; t < 1; t += 0.05f) {
            // For the quadratic pair, out at 0.75 is 1 - in at 0.25, which is 1 - 0.0625 = 0.9375.
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << Name(out) << " at " << t;
            EXPECT_NEAR(Evaluate(inOut, t), 1 - Evaluate(inOut, 1 - t), 1e-5f) << Name(inOut) << " at " << t;
            if (halvesIn && t < 0.5f) {
                // The first half is the in curve at double speed and half height: InOutQuad at
                // 0.25 is InQuad at 0.5 halved, 0.125.
                EXPECT_NEAR(Evaluate(inOut, t), Evaluate(in, 2 * t) / 2, 1e-5f) << Name(inOut) << " at " << t;
            }
        }
    }
}

TEST(EaseTest, CurvesAreContinuousAndOnlyBackAndElasticLeaveTheRange) {
    for (Ease e : AllEases()) {
        // A range test works only while the Elastic and Back families are neighbours in the enum,
        // Elastic first.
        const bool overshoots = (e >= Ease::InElastic && e <= Ease::InOutBack);
        float previous = 0;
        // Starting from 0 and 1 means these move only when the curve leaves the range.
        float lowest = 0, highest = 1;
        for (int i = 1; i <= 1000; ++i) {
            const float v = Evaluate(e, i / 1000.0f);
            EXPECT_LT(std::fabs(v - previous), 0.05f) << Name(e) << " jumps at " << i / 1000.0f;
            previous = v;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        if (overshoots) {
            // One side is enough: InBack only dips below 0 and OutBack only rises above 1.
            EXPECT_TRUE(lowest < -0.01f || highest > 1.01f) << Name(e);
        } else {
            EXPECT_TRUE(lowest >= 0 && highest <= 1) << Name(e) << " leaves 0..1";
        }
    }
}

}  // namespace
