/*
 * Ends a tweener's life when its easing completes.
 */
#include "src/ui/Tweener.h"

#include "engine/core/World.h"

namespace game {

void Tweener::OnComplete() {
    EasingControl::OnComplete();
    // Read after the completed event, so a listener may still clear it.
    if (destroyOnComplete) engine::Destroy(*this);
}

}  // namespace game
