/*
 * Runs the motion that a clip's event names, found in motions when the event fires; unknown names
 * are ignored.
 */
#include "src/store/reveal/ClipMotion.h"

namespace game {

void ClipMotion::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!animator) return;
    _event.value = animator->RegisterEvent(EVENT, [this](const engine::AnimationEvent& event) {
        if (auto it = motions.find(event.stringParameter); it != motions.end() && it->second) it->second();
    });
}

}  // namespace game
