#pragma once

#include "src/ui/Vector3Tweener.h"

namespace game {

// Scales its object.
class TransformScaleTweener : public Vector3Tweener {
protected:
    // After the update listeners have run.
    void OnUpdate() override;
};

}  // namespace game
