/*
 * Keeps the simulated keyboard's state and raises the event only when visibility really changes.
 */
#include "engine/device/OnScreenKeyboard.h"

namespace engine {

OnScreenKeyboard& OnScreenKeyboard::Instance() {
    static OnScreenKeyboard keyboard;
    return keyboard;
}

void OnScreenKeyboard::Simulate(Rect area) {
    _area = area;
    const bool supported = area.width > 0 && area.height > 0;
    // Hidden first, so listeners are told before support is withdrawn.
    if (!supported) SetVisible(false);
    _supported = supported;
}

void OnScreenKeyboard::SetVisible(bool visible) {
    // Without support, a request to show counts as a request to hide.
    visible = visible && _supported;
    if (visible == _visible) return;
    _visible = visible;
    onVisibilityChanged.Raise(visible);
}

}  // namespace engine
