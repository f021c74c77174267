/*
 * Writes the z angle of each eased step to its rectangle's local rotation.
 */
#include "src/ui/TransformLocalEulerTweener.h"

#include "engine/core/RectTransform.h"

namespace game {

void TransformLocalEulerTweener::OnUpdate() {
    Vector3Tweener::OnUpdate();
    transform().SetLocalRotationZ(currentTweenValue.z);
}

}  // namespace game
