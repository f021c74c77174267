/*
 * Sets the object's own size, one axis per SetLayout call, from the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiVersion.h"

namespace engine {

void ContentSizeFitter::SetFit(FitMode horizontal, FitMode vertical) {
    _fit[0] = horizontal;
    _fit[1] = vertical;
    detail::MarkLayoutDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
    // The mask keeps the index inside the two-entry array.
    const FitMode fit = _fit[axis & 1];
    if (fit == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(gameObject(), axis);
    const float wanted = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    RectTransform& rt = transform();
    Vector2 size = rt.size();
    float& current = axis == 0 ? size.x : size.y;
    // Leaves the rectangle untouched when it already fits, so a settled layout causes no further
    // resize.
    if (current == wanted) return;
    current = wanted;
    rt.SetSizeWithCurrentAnchors(size);
}

}  // namespace engine
