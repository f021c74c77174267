#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in cells of one size, filling rows (or columns, by startAxis) from
// startCorner. The column or row count is fixed by the constraint, or else as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner);
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return _constraint; }
    int constraintCount() const { return _constraintCount; }
    // The count is at least 1.
    void SetConstraint(Constraint constraint, int count = 2);

    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout(int axis) override;

private:
    struct Cells {
        int columns = 1, rows = 1;
    };
    // Columns and rows in use for count children in the current rectangle.
    Cells CellCounts(int count) const;
    // As many cells of cellSize as fit along axis, at least 1.
    int FittingCells(int axis) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
