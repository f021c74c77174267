#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column with spacing between them. Along the flow each
// child gets its preferred size (between min and preferred when space is short) plus a
// share of the surplus by its flexible size; across it, the inner size (or its own size
// when the group does not control it).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return _childControl[0]; }
    bool childControlHeight() const { return _childControl[1]; }
    void SetChildControl(bool width, bool height);
    bool childForceExpandWidth() const { return _childForceExpand[0]; }
    bool childForceExpandHeight() const { return _childForceExpand[1]; }
    void SetChildForceExpand(bool width, bool height);

    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void Place(RectTransform& child, int axis, float pos, float cellSize) const;
    void SetAcross(const std::vector<RectTransform*>& children, int axis);
    void SetAlong(const std::vector<RectTransform*>& children, int axis);

    bool _vertical;
    float _spacing = 0;
    bool _childControl[2] = {true, true};
    bool _childForceExpand[2] = {true, true};
};

}  // namespace engine
