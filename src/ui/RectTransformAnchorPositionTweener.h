#pragma once

#include "src/ui/Vector3Tweener.h"

namespace game {

// Moves its rectangle's anchored position (x and y of the value).
class RectTransformAnchorPositionTweener : public Vector3Tweener {
protected:
    // After the update listeners have run.
    void OnUpdate() override;
};

}  // namespace game
