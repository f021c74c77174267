#pragma once

#include "src/ui/EasingControl.h"
#include "src/ui/RectTransformAnchorPositionTweener.h"
#include "src/ui/Tweener.h"

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace game {

class RectTransformAnimationExtensions {
public:
    // A new tweener from the rectangle's anchored position (z 0) to position, started.
    static RectTransformAnchorPositionTweener& AnchorTo(engine::RectTransform& rectangle, engine::Vector3 position,
                                                        float duration = Tweener::DefaultDuration,
                                                        EasingControl::Equation equation = Tweener::DefaultEquation);
};

}  // namespace game
