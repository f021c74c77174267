/*
 * Writes the tween value to the anchored position after the base update has run.
 */
#include "src/ui/RectTransformAnchorPositionTweener.h"

#include "engine/core/RectTransform.h"

namespace game {

void RectTransformAnchorPositionTweener::OnUpdate() {
    Vector3Tweener::OnUpdate();
    transform().SetAnchoredPosition(currentTweenValue.xy());
}

}  // namespace game
