/*
 * Flags the UI's cached raycast and layout state as dirty when a graphic is switched on or off,
 * and the raycast state alone when its raycast flag really changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiVersion.h"

namespace engine {

void Graphic::SetRaycastTarget(bool on) {
    if (_raycastTarget == on) return;
    _raycastTarget = on;
    detail::MarkRaycastDirty();
}

void Graphic::OnEnable() {
    detail::MarkRaycastDirty();
    detail::MarkLayoutDirty();
}

void Graphic::OnDisable() {
    detail::MarkRaycastDirty();
    detail::MarkLayoutDirty();
}

}  // namespace engine
