/*
 * Blends two 3D values by the eased fraction, the same for each axis.
 */
#include "src/ui/Vector3Tweener.h"

namespace game {

void Vector3Tweener::OnUpdate() {
    const float v = currentValue();  // already eased
    // From 10 to 30, v = 0.25 gives 15; a v above 1 goes past the end.
    currentTweenValue = {startTweenValue.x + (endTweenValue.x - startTweenValue.x) * v,
                         startTweenValue.y + (endTweenValue.y - startTweenValue.y) * v,
                         startTweenValue.z + (endTweenValue.z - startTweenValue.z) * v};
    Tweener::OnUpdate();
}

}  // namespace game
