/*
 * Measures and places children in equal cells. CalculateSizes reports what the grid asks for along
 * one axis, while SetLayout positions the children in the rectangle the group has, taking its
 * column and row counts from CellCounts. A flexible grid derives its height from the columns that
 * fit the current width, so the width must be settled before the height is asked for. Each setter
 * marks the layout dirty, even when the value stays the same.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutAxis.h"
#include "engine/ui/UiVersion.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Adding one for a remainder, not b - 1 up front, cannot overflow when b is the INT_MAX that
// FittingCells may return: 5 over INT_MAX gives 1, and 7 over 3 gives 3.
int CeilDiv(int a, int b) { return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    _cellSize = size;
    detail::MarkLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    detail::MarkLayoutDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    _startCorner = corner;
    detail::MarkLayoutDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    _startAxis = axis;
    detail::MarkLayoutDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = std::max(1, count);
    detail::MarkLayoutDirty();
}

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = AxisOf(_cellSize, axis) + AxisOf(_spacing, axis);
    if (step <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one gap is added to the room before dividing by cell plus
    // gap. Width 320 without padding, cells of 100 and gaps of 10 give 330.001 / 110, so 3 cells;
    // the small extra keeps rounding from losing an exact fit.
    const float room = AxisOf(transform().size(), axis) - PaddingAlong(axis) + AxisOf(_spacing, axis) + 0.001f;
    const float fit = std::floor(room / step);
    // Written as a negation so that NaN also ends up as 1.
    if (!(fit >= 1)) return 1;
    return fit >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fit);
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const {
    const int count = static_cast<int>(RectChildren().size());
    int lines = 1;  // columns for axis 0, rows for axis 1
    if (_constraint == Constraint::FixedColumnCount) lines = axis == 0 ? _constraintCount : CeilDiv(count, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount) lines = axis == 1 ? _constraintCount : CeilDiv(count, _constraintCount);
    else if (axis == 0) lines = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    else lines = CeilDiv(count, FittingCells(0));
    // With no lines there is no gap to take off, so an empty grid asks for its padding alone.
    // Three columns of 100 with gaps of 10 need 330 - 10 = 320 plus padding.
    const float space = lines <= 0 ? PaddingAlong(axis)
                                   : PaddingAlong(axis) + (AxisOf(_cellSize, axis) + AxisOf(_spacing, axis)) * static_cast<float>(lines) -
                                         AxisOf(_spacing, axis);
    // A flexible grid needs one column at the least and asks for the square.
    const float min = _constraint == Constraint::Flexible && axis == 0
                          ? PaddingAlong(0) + AxisOf(_cellSize, 0)
                          : space;
    return {min, std::max(min, space), 0};
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts(int count) const {
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    // Only cells in use count, so that alignment works on the block the children fill. Five
    // children filling rows where 3 columns and 10 rows fit use 3 columns and 2 rows.
    Cells used;
    if (_startAxis == Axis::Horizontal) {
        used.columns = std::clamp(columns, 1, std::max(1, count));
        used.rows = std::clamp(rows, 1, std::max(1, CeilDiv(count, columns)));
    } else {
        used.rows = std::clamp(rows, 1, std::max(1, count));
        used.columns = std::clamp(columns, 1, std::max(1, CeilDiv(count, rows)));
    }
    return used;
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = RectChildren();
    const int count = static_cast<int>(children.size());
    const Cells cells = CellCounts(count);
    const int perLine = _startAxis == Axis::Horizontal ? cells.columns : cells.rows;
    const int used = axis == 0 ? cells.columns : cells.rows;
    const float cell = AxisOf(_cellSize, axis), gap = AxisOf(_spacing, axis);
    const float start = StartOffset(axis, static_cast<float>(used) * cell + static_cast<float>(used - 1) * gap);
    const bool fromFar = axis == 0 ? (_startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight)
                                   : (_startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight);
    const bool mainAxis = (axis == 0) == (_startAxis == Axis::Horizontal);
    for (int i = 0; i < count; ++i) {
        // Along the start axis the index cycles within a line; on the other axis it counts full
        // lines. With 3 columns filled by rows, child 3 gets column 0 and row 1, and a right-hand
        // start corner mirrors that column to 2.
        int index = mainAxis ? i % perLine : i / perLine;
        if (fromFar) index = used - 1 - index;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index), cell);
    }
}

}  // namespace engine
