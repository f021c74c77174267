/*
 * Writes each eased value to its rectangle as a world position.
 */
#include "src/ui/TransformPositionTweener.h"

#include "engine/core/RectTransform.h"

namespace game {

void TransformPositionTweener::OnUpdate() {
    Vector3Tweener::OnUpdate();
    transform().SetPosition(currentTweenValue);
}

}  // namespace game
