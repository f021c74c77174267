#pragma once

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/LayoutUtility.h"

#include <optional>
#include <vector>

namespace engine {

// Base of the layout groups: places the active children that do not ignore layout
// inside its rectangle less the padding, aligned by childAlignment.
class LayoutGroup : public LayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // What the group asks of its own parent along axis, from its children.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;

protected:
    std::vector<RectTransform*> RectChildren() const;
    float PaddingAlong(int axis) const { return axis == 0 ? _padding.horizontal() : _padding.vertical(); }
    float PaddingStart(int axis) const { return axis == 0 ? _padding.left : _padding.top; }
    // 0 at the left (top), 1 at the right (bottom).
    float AlignmentOnAxis(int axis) const;
    // Where children needing this much space (padding excluded) start, after the leading padding.
    float StartOffset(int axis, float requiredSpace) const;
    // Puts the child at pos from the parent's left (top) edge, with size when given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace engine
