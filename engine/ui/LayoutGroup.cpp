/*
 * Gives layout groups their shared steps: collecting the children to place, finding where they
 * start along an axis, and writing a child's rectangle. Setting changes mark the layout dirty,
 * whereas placing a child touches its rectangle only where it differs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiVersion.h"

namespace engine {

void LayoutGroup::SetPadding(RectOffset padding) {
    _padding = padding;
    detail::MarkLayoutDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    _childAlignment = alignment;
    detail::MarkLayoutDirty();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children())
        if (child->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child)) children.push_back(&child->transform());
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(_childAlignment) : AnchorFractionFromTop(_childAlignment);
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
    Vector2 size = transform().size();
    // With a width of 100, padding of 10 on each side and 40 required, the surplus is 40, so
    // centred children start at 10 + 20 = 30. A negative surplus makes centred children overflow
    // on both sides.
    const float surplus = AxisOf(size, axis) - (requiredSpace + PaddingAlong(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

// Anchors at the parent's top-left corner; changes only what differs, so a settled layout
// leaves the layout version alone.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size) {
    const Vector2 corner{0, 1};
    if (!(child.anchorMin() == corner) || !(child.anchorMax() == corner)) child.SetAnchors(corner, corner);
    Vector2 sizeDelta = child.sizeDelta();
    // Both anchors share one corner, so the size delta is the child's actual size. Without a given
    // size the child keeps its own.
    if (size) AxisOf(sizeDelta, axis) = *size;
    if (!(sizeDelta == child.sizeDelta())) child.SetSizeDelta(sizeDelta);
    Vector2 position = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    const float s = AxisOf(sizeDelta, axis);
    // The position is that of the pivot, and y grows upwards: pos 10, height 20 and pivot.y 0.5
    // give -10 - 10 = -20.
    AxisOf(position, axis) = axis == 0 ? pos + s * pivot.x : -pos - s * (1 - pivot.y);
    if (!(position == child.anchoredPosition())) child.SetAnchoredPosition(position);
}

}  // namespace engine
