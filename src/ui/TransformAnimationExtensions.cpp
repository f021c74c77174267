/*
 * Turns a one-line request to move, scale or turn a rectangle into a running tweener component.
 * The public functions read the target's present value as the start and pass it with the goal to
 * the Start template. That adds the matching tweener type, fills in its fields and plays it.
 */
#include "src/ui/TransformAnimationExtensions.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
template <typename T>
T& Start(engine::RectTransform& target, engine::Vector3 from, engine::Vector3 to, float duration,
         EasingControl::Equation equation) {
    // An earlier tween of the same target is neither stopped nor reused, so two of one type both
    // write the same property.
    auto& tweener = target.gameObject().AddComponent<T>();
    // Filled in before Play, so that the tween has its range, length and curve when it begins.
    tweener.startTweenValue = from;
    tweener.endTweenValue = to;
    tweener.duration = duration;
    tweener.equation = std::move(equation);
    tweener.Play();
    return tweener;
}
}  // namespace

TransformPositionTweener& TransformAnimationExtensions::MoveTo(engine::RectTransform& target, engine::Vector3 position,
                                                               float duration, EasingControl::Equation equation) {
    return Start<TransformPositionTweener>(target, target.position(), position, duration, std::move(equation));
}

TransformLocalPositionTweener& TransformAnimationExtensions::MoveToLocal(engine::RectTransform& target,
                                                                         engine::Vector3 position, float duration,
                                                                         EasingControl::Equation equation) {
    return Start<TransformLocalPositionTweener>(target, target.localPosition(), position, duration, std::move(equation));
}

TransformScaleTweener& TransformAnimationExtensions::ScaleTo(engine::RectTransform& target, engine::Vector3 scale,
                                                             float duration, EasingControl::Equation equation) {
    return Start<TransformScaleTweener>(target, target.localScale(), scale, duration, std::move(equation));
}

TransformLocalEulerTweener& TransformAnimationExtensions::RotateToLocal(engine::RectTransform& target,
                                                                        engine::Vector3 angles, float duration,
                                                                        EasingControl::Equation equation) {
    // The angles are eased as plain numbers, without wrapping: from 10 to 350 it turns 340 degrees
    // forward, not 20 back.
    return Start<TransformLocalEulerTweener>(target, {0, 0, target.localRotationZ()}, angles, duration,
                                             std::move(equation));
}

}  // namespace game
