#pragma once

#include "src/ui/Vector3Tweener.h"

namespace game {

// Turns its object; rectangles turn only about z, so x and y of the angles are not applied.
class TransformLocalEulerTweener : public Vector3Tweener {
protected:
    // After the update listeners have run.
    void OnUpdate() override;
};

}  // namespace game
