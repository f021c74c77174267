#pragma once

#include "src/ui/EasingControl.h"
#include "src/ui/TransformLocalEulerTweener.h"
#include "src/ui/TransformLocalPositionTweener.h"
#include "src/ui/TransformPositionTweener.h"
#include "src/ui/TransformScaleTweener.h"
#include "src/ui/Tweener.h"

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace game {

// Each call adds a new tweener to the target's object, from the target's current value to
// the given one, starts it and hands it back; two moves of one target run side by side.
class TransformAnimationExtensions {
public:
    static TransformPositionTweener& MoveTo(engine::RectTransform& target, engine::Vector3 position,
                                            float duration = Tweener::DefaultDuration,
                                            EasingControl::Equation equation = Tweener::DefaultEquation);
    static TransformLocalPositionTweener& MoveToLocal(engine::RectTransform& target, engine::Vector3 position,
                                                      float duration = Tweener::DefaultDuration,
                                                      EasingControl::Equation equation = Tweener::DefaultEquation);
    static TransformScaleTweener& ScaleTo(engine::RectTransform& target, engine::Vector3 scale,
                                          float duration = Tweener::DefaultDuration,
                                          EasingControl::Equation equation = Tweener::DefaultEquation);
    // Degrees; rectangles turn only about z.
    static TransformLocalEulerTweener& RotateToLocal(engine::RectTransform& target, engine::Vector3 angles,
                                                     float duration, EasingControl::Equation equation);
};

}  // namespace game
