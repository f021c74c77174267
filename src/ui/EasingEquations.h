/*
 * Offers stateless curves that share one signature, so that any of them but Punch can be stored as
 * an EasingControl::Equation. EasingControl calls its equation with 0 and 1 and scales the result
 * itself, while direct callers can pass their real start and end. Changing the signature of a
 * curve would break that use.
 */
#pragma once

namespace game {

// Easing curves: each maps t (normally 0..1) to a value between start and end; Back,
// Elastic and Spring overshoot on the way.
class EasingEquations {
public:
    static float Linear(float start, float end, float t);
    // Clamps t itself, unlike Linear, which extrapolates outside 0..1.
    static float Spring(float start, float end, float t);
    // Quad to Quint are the second to fifth powers of t: the higher the power, the flatter the
    // slow end. In is slow at the start, Out at the end, InOut at both.
    static float EaseInQuad(float start, float end, float t);
    static float EaseOutQuad(float start, float end, float t);
    static float EaseInOutQuad(float start, float end, float t);
    static float EaseInCubic(float start, float end, float t);
    static float EaseOutCubic(float start, float end, float t);
    static float EaseInOutCubic(float start, float end, float t);
    static float EaseInQuart(float start, float end, float t);
    static float EaseOutQuart(float start, float end, float t);
    static float EaseInOutQuart(float start, float end, float t);
    static float EaseInQuint(float start, float end, float t);
    static float EaseOutQuint(float start, float end, float t);
    static float EaseInOutQuint(float start, float end, float t);
    static float EaseInSine(float start, float end, float t);
    static float EaseOutSine(float start, float end, float t);
    static float EaseInOutSine(float start, float end, float t);
    static float EaseInExpo(float start, float end, float t);
    static float EaseOutExpo(float start, float end, float t);
    static float EaseInOutExpo(float start, float end, float t);
    static float EaseInCirc(float start, float end, float t);
    static float EaseOutCirc(float start, float end, float t);
    static float EaseInOutCirc(float start, float end, float t);
    // Bounce stays between start and end, touching the limit several times.
    static float EaseInBounce(float start, float end, float t);
    static float EaseOutBounce(float start, float end, float t);
    static float EaseInOutBounce(float start, float end, float t);
    // In dips behind start first, Out passes end before settling, and InOut does both.
    static float EaseInBack(float start, float end, float t);
    static float EaseOutBack(float start, float end, float t);
    static float EaseInOutBack(float start, float end, float t);
    static float EaseInElastic(float start, float end, float t);
    static float EaseOutElastic(float start, float end, float t);
    static float EaseInOutElastic(float start, float end, float t);
    // A decaying shake around 0 of the given amplitude: 0 at t = 0 and t = 1.
    static float Punch(float amplitude, float t);
};

}  // namespace game
