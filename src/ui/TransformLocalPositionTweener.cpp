/*
 * Writes each eased value to its rectangle as a position inside the parent.
 */
#include "src/ui/TransformLocalPositionTweener.h"

#include "engine/core/RectTransform.h"

namespace game {

void TransformLocalPositionTweener::OnUpdate() {
    Vector3Tweener::OnUpdate();
    transform().SetLocalPosition(currentTweenValue);
}

}  // namespace game
