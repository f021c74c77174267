#pragma once

#include "src/ui/Tweener.h"

#include "engine/core/Math.h"

namespace game {

// Eases a 3D value: currentTweenValue follows currentValue between the two tween values.
class Vector3Tweener : public Tweener {
public:
    engine::Vector3 startTweenValue;
    engine::Vector3 endTweenValue;
    engine::Vector3 currentTweenValue;

protected:
    // Sets currentTweenValue, then raises the update event.
    void OnUpdate() override;
};

}  // namespace game
