#pragma once

#include "src/ui/Vector3Tweener.h"

namespace game {

// Moves its object within its parent.
class TransformLocalPositionTweener : public Vector3Tweener {
protected:
    // After the update listeners have run.
    void OnUpdate() override;
};

}  // namespace game
