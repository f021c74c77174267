/*
 * Writes each eased value to its rectangle as the local scale.
 */
#include "src/ui/TransformScaleTweener.h"

#include "engine/core/RectTransform.h"

namespace game {

void TransformScaleTweener::OnUpdate() {
    Vector3Tweener::OnUpdate();
    transform().SetLocalScale(currentTweenValue);
}

}  // namespace game
