/*
 * Adds a tweener to the rectangle's own object, with the present anchored position as its start,
 * and returns it already playing.
 */
#include "src/ui/RectTransformAnimationExtensions.h"

#include "engine/core/GameObject.h"

namespace game {

RectTransformAnchorPositionTweener& RectTransformAnimationExtensions::AnchorTo(engine::RectTransform& rectangle,
                                                                              engine::Vector3 position, float duration,
                                                                              EasingControl::Equation equation) {
    auto& tweener = rectangle.gameObject().AddComponent<RectTransformAnchorPositionTweener>();
    tweener.startTweenValue = engine::Vector3(rectangle.anchoredPosition());
    tweener.endTweenValue = position;
    tweener.duration = duration;
    tweener.equation = std::move(equation);
    // Comes last, so that range, duration and equation are in place when the tween begins.
    tweener.Play();
    return tweener;
}

}  // namespace game
