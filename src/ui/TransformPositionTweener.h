#pragma once

#include "src/ui/Vector3Tweener.h"

namespace game {

// Moves its object's pivot in world (screen) space.
class TransformPositionTweener : public Vector3Tweener {
protected:
    // After the update listeners have run.
    void OnUpdate() override;
};

}  // namespace game
