/*
 * Computes each curve as a fraction of the way from start to end, which Along mostly turns into
 * the result. The functions keep no state. Polynomial Out curves shift t by -1 so that their flat
 * end falls on t = 1, and the InOut curves join two half-size pieces at t = 0.5. Bounce and
 * Elastic are written once, as Out curves, and mirrored for the other forms. Apart from Spring,
 * callers are expected to keep t within 0..1, though some curves guard their ends.
 */
#include "src/ui/EasingEquations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;         // the usual overshoot of the back curves
// Back's overshoot is about 10% of the distance. InOut halves each piece, which would halve that
// too; the factor 1.525 brings it back to about 10%.
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;   // of one swing, as a fraction of the pass

// The fraction of the way (0 at t = 0, 1 at t = 1) of the curves below.
float OutBounce(float t) {
    // Four arcs of one parabola, with N equal to D squared so that they meet at 1: the first ends
    // at N / (D * D) = 1. The second is centred on 1.5 / D with its low point at 0.75, and reaches
    // 0.25 + 0.75 = 1 at both edges. The later, narrower arcs dip only to 0.9375 and 0.984375.
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1 / D) return N * t * t;
    if (t < 2 / D) { t -= 1.5f / D; return N * t * t + 0.75f; }
    if (t < 2.5f / D) { t -= 2.25f / D; return N * t * t + 0.9375f; }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}
float OutElastic(float t) {
    if (t <= 0) return 0;
    // The formula alone would end at about 1.0005, since the swing has not quite died out; this
    // makes the end exact.
    if (t >= 1) return 1;
    // A quarter period of shift puts the sine at -1 for t = 0, so the curve starts at -1 + 1 = 0.
    const float s = ELASTIC_PERIOD / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * PI) / ELASTIC_PERIOD) + 1;
}
float Along(float start, float end, float fraction) { return start + (end - start) * fraction; }
}  // namespace

float EasingEquations::Linear(float start, float end, float t) { return start + (end - start) * t; }

float EasingEquations::Spring(float start, float end, float t) {
    // The clamp is required: beyond 1, pow would get a negative base with a fractional exponent
    // and return NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    const float f = (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return Along(start, end, f);
}

float EasingEquations::EaseInQuad(float start, float end, float t) { return Along(start, end, t * t); }
// The same as 1 - (1 - t)^2: t = 0.5 gives 0.75.
float EasingEquations::EaseOutQuad(float start, float end, float t) { return Along(start, end, -t * (t - 2)); }

float EasingEquations::EaseInOutQuad(float start, float end, float t) {
    float u = 2 * t;
    const float change = end - start;
    if (u < 1) return start + change / 2 * u * u;
    // The second half mirrors the first: t = 0.25 gives 0.125 of the way and t = 0.75 gives 0.875.
    u -= 1;
    return start - change / 2 * (u * (u - 2) - 1);
}

float EasingEquations::EaseInCubic(float start, float end, float t) { return Along(start, end, t * t * t); }
float EasingEquations::EaseOutCubic(float start, float end, float t) {
    t -= 1;
    return Along(start, end, t * t * t + 1);
}
float EasingEquations::EaseInOutCubic(float start, float end, float t) {
    float u = 2 * t;
    if (u < 1) return Along(start, end, u * u * u / 2);
    // u runs from -1 to 0 in the second half: t = 0.75 gives u = -0.5 and (-0.125 + 2) / 2 =
    // 0.9375.
    u -= 2;
    return Along(start, end, (u * u * u + 2) / 2);
}

float EasingEquations::EaseInQuart(float start, float end, float t) { return Along(start, end, t * t * t * t); }
float EasingEquations::EaseOutQuart(float start, float end, float t) {
    t -= 1;
    // An even power loses the sign of t - 1, so it is subtracted from 1 here, where the odd powers
    // are added.
    return Along(start, end, 1 - t * t * t * t);
}
float EasingEquations::EaseInOutQuart(float start, float end, float t) {
    float u = 2 * t;
    if (u < 1) return Along(start, end, u * u * u * u / 2);
    u -= 2;
    return Along(start, end, 1 - u * u * u * u / 2);
}

float EasingEquations::EaseInQuint(float start, float end, float t) { return Along(start, end, t * t * t * t * t); }
float EasingEquations::EaseOutQuint(float start, float end, float t) {
    t -= 1;
    return Along(start, end, t * t * t * t * t + 1);
}
float EasingEquations::EaseInOutQuint(float start, float end, float t) {
    float u = 2 * t;
    if (u < 1) return Along(start, end, u * u * u * u * u / 2);
    u -= 2;
    return Along(start, end, (u * u * u * u * u + 2) / 2);
}

float EasingEquations::EaseInSine(float start, float end, float t) {
    return Along(start, end, 1 - std::cos(t * PI / 2));
}
float EasingEquations::EaseOutSine(float start, float end, float t) { return Along(start, end, std::sin(t * PI / 2)); }
float EasingEquations::EaseInOutSine(float start, float end, float t) {
    return Along(start, end, (1 - std::cos(PI * t)) / 2);
}

float EasingEquations::EaseInExpo(float start, float end, float t) {
    // The power is still about 0.001 at t = 0, so without this case the curve would not begin
    // exactly at start.
    return Along(start, end, t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)));
}
float EasingEquations::EaseOutExpo(float start, float end, float t) {
    return Along(start, end, t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t));
}
float EasingEquations::EaseInOutExpo(float start, float end, float t) {
    // Both ends are pinned for the same reason; in between, the two halves meet at 0.5 when u = 1.
    if (t <= 0) return start;
    if (t >= 1) return end;
    const float u = 2 * t;
    if (u < 1) return Along(start, end, std::pow(2.0f, 10 * (u - 1)) / 2);
    return Along(start, end, (2 - std::pow(2.0f, -10 * (u - 1))) / 2);
}

float EasingEquations::EaseInCirc(float start, float end, float t) {
    // The floor of 0 keeps the root real if t lies slightly outside the range; otherwise the
    // result would be NaN.
    return Along(start, end, 1 - std::sqrt(std::max(0.0f, 1 - t * t)));
}
float EasingEquations::EaseOutCirc(float start, float end, float t) {
    t -= 1;
    return Along(start, end, std::sqrt(std::max(0.0f, 1 - t * t)));
}
float EasingEquations::EaseInOutCirc(float start, float end, float t) {
    float u = 2 * t;
    if (u < 1) return Along(start, end, (1 - std::sqrt(std::max(0.0f, 1 - u * u))) / 2);
    u -= 2;
    return Along(start, end, (std::sqrt(std::max(0.0f, 1 - u * u)) + 1) / 2);
}

// Mirrored in both time and value: t = 0 gives 1 - OutBounce(1) = 0.
float EasingEquations::EaseInBounce(float start, float end, float t) { return Along(start, end, 1 - OutBounce(1 - t)); }
float EasingEquations::EaseOutBounce(float start, float end, float t) { return Along(start, end, OutBounce(t)); }
float EasingEquations::EaseInOutBounce(float start, float end, float t) {
    // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
    // OutBounce(0.5)) / 2, about 0.117.
    if (t < 0.5f) return Along(start, end, (1 - OutBounce(1 - 2 * t)) / 2);
    return Along(start, end, (OutBounce(2 * t - 1) + 1) / 2);
}

float EasingEquations::EaseInBack(float start, float end, float t) {
    // Negative while t is below BACK / (BACK + 1), about 0.63, which is the pull back behind
    // start.
    return Along(start, end, t * t * ((BACK + 1) * t - BACK));
}
float EasingEquations::EaseOutBack(float start, float end, float t) {
    t -= 1;
    return Along(start, end, t * t * ((BACK + 1) * t + BACK) + 1);
}
float EasingEquations::EaseInOutBack(float start, float end, float t) {
    float u = 2 * t;
    if (u < 1) return Along(start, end, u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2);
    u -= 2;
    return Along(start, end, (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2) / 2);
}

float EasingEquations::EaseInElastic(float start, float end, float t) { return Along(start, end, 1 - OutElastic(1 - t)); }
float EasingEquations::EaseOutElastic(float start, float end, float t) { return Along(start, end, OutElastic(t)); }
float EasingEquations::EaseInOutElastic(float start, float end, float t) {
    if (t < 0.5f) return Along(start, end, (1 - OutElastic(1 - 2 * t)) / 2);
    return Along(start, end, (OutElastic(2 * t - 1) + 1) / 2);
}

float EasingEquations::Punch(float amplitude, float t) {
    // The sine is not at zero at t = 1, so the end is pinned. With amplitude 10, the first peak
    // region at t = 0.075 gives about 5.9.
    if (t <= 0 || t >= 1) return 0;
    return amplitude * std::pow(2.0f, -10 * t) * std::sin(t * (2 * PI) / ELASTIC_PERIOD);
}

}  // namespace game
