/*
 * Holds a canvas's sorting state and marks raycasts dirty when that state, or whether the canvas
 * is enabled, changes. Setting a value it already has returns early and leaves the raycast state
 * alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiVersion.h"

namespace engine {

void Canvas::SetSortingOrder(int order) {
    if (_sortingOrder == order) return;
    _sortingOrder = order;
    detail::MarkRaycastDirty();
}

void Canvas::SetOverrideSorting(bool on) {
    if (_overrideSorting == on) return;
    _overrideSorting = on;
    detail::MarkRaycastDirty();
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas itself never counts; disabled canvases above are
    // skipped.
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::OnEnable() {
    if (!gameObject().parent()) ApplyLayout(transform(), Stretch());
    detail::MarkRaycastDirty();
}

void Canvas::OnDisable() { detail::MarkRaycastDirty(); }

}  // namespace engine
