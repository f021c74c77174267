/*
 * Sizes and places children in one line, with different rules along the flow and across it.
 * ChildSizes supplies each child's min, preferred and flexible sizes to both the measuring and the
 * placing, so the totals SetAlong divides by agree with the sizes it hands out. Place then turns a
 * computed cell into a position, and a size if the group controls it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiVersion.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    detail::MarkLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height) {
    _childControl[0] = width;
    _childControl[1] = height;
    detail::MarkLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _childForceExpand[0] = width;
    _childForceExpand[1] = height;
    detail::MarkLayoutDirty();
}

// A child whose size the group does not control asks for the size it has.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (_childControl[axis]) {
        sizes = LayoutUtility::GetSizes(child.gameObject(), axis);
    } else {
        const float s = AxisOf(child.sizeDelta(), axis);
        sizes = {s, s, 0};
    }
    // Force expand gives a child at least one share of the surplus, even if the group does not
    // control its size; then only its cell grows.
    if (_childForceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis) const {
    const float padding = PaddingAlong(axis);
    LayoutSizes total{padding, padding, 0};
    // True when axis is not the flow: axis 0 of a column or axis 1 of a row. Sizes add up along
    // the flow, but across it the largest child decides.
    const bool across = _vertical != (axis == 1);
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + _spacing;
            total.preferred += s.preferred + _spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added a gap after itself, so the last one comes off. Three children of 50 with
    // gaps of 10 and padding 20 give 20 + 180 - 10 = 190. Without children no gap was added.
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const auto children = RectChildren();
    if (_vertical != (axis == 1)) SetAcross(children, axis);
    else SetAlong(children, axis);
}

// A controlled child takes the cell's size; another keeps its own and is aligned in the cell.
void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, int axis, float pos, float cellSize) const {
    if (_childControl[axis]) {
        SetChildAlongAxis(child, axis, pos, cellSize);
        return;
    }
    // In a cell of 100, a child of 60 with alignment 0.5 starts 20 into the cell.
    const float offsetInCell = (cellSize - AxisOf(child.sizeDelta(), axis)) * AlignmentOnAxis(axis);
    SetChildAlongAxis(child, axis, pos + offsetInCell, std::nullopt);
}

void HorizontalOrVerticalLayoutGroup::SetAcross(const std::vector<RectTransform*>& children, int axis) {
    const float size = AxisOf(transform().size(), axis);
    const float inner = size - PaddingAlong(axis);
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // A flexible child fills the inner size, another stops at its preferred size, and neither
        // goes below its min even if that overflows. With size 220 and padding 20, a child
        // preferring 80 gets 200 if flexible, else 80.
        const float required = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
        Place(*child, axis, StartOffset(axis, required), required);
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlong(const std::vector<RectTransform*>& children, int axis) {
    const float size = AxisOf(transform().size(), axis);
    const LayoutSizes total = CalculateSizes(axis);
    float pos = PaddingStart(axis);
    float flexibleShare = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Nobody can take the surplus, so the children are aligned as one block; StartOffset is
        // given their size without padding. Otherwise a surplus of 100 over flexible sizes 1 and 3
        // makes a share of 25, adding 25 and 75.
        if (total.flexible == 0) pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else flexibleShare = surplus / total.flexible;
    }
    // Short of space, every child shrinks from its preferred towards its min size alike.
    float towardsPreferred = 1;
    // The test avoids a division by zero. Size 200 between min 100 and preferred 300 gives 0.5, so
    // a child with min 40 and preferred 100 gets 70. Below the total min the factor stays 0 and
    // the children overflow.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * flexibleShare;
        Place(*child, axis, pos, childSize);
        pos += childSize + _spacing;
    }
}

}  // namespace engine
