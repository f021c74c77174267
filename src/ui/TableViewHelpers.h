#pragma once

#include "src/ui/Point.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/ScrollRect.h"

#include <memory>

namespace game {

class TableViewCell;

// The table's layout strategy: a spacer gives sizes and positions of uniform cells, a flow
// places cells and finds the visible ones along the scrolling direction, a container picks
// the flow and sizes the content.
namespace TableViewHelpers {

// The empty index range: nothing shown.
inline constexpr Point EMPTY_RANGE{2147483647, -2147483647 - 1};

class ISpacer {
public:
    virtual ~ISpacer() = default;
    virtual int GetSize(int index) const = 0;
    virtual int TotalSize() const = 0;
    virtual int GetPositionX(int index) const = 0;
    virtual int GetPositionY(int index) const = 0;
    virtual void Insert(int index) = 0;
    virtual void Remove(int index) = 0;
    // The cells that meet the window [screenStart, screenEnd] along the scrolling axis.
    virtual Point GetVisibleCellRange(int screenStart, int screenEnd) const = 0;
};

// Cells of one size: a list of rows of length S, or a grid of W x H cells, F to a line.
// Positions are multiplications and the visible range two divisions; a size of 0 or less
// gives the empty range.
class UniformSpacer : public ISpacer {
public:
    static UniformSpacer List(int rowLength, int count);
    static UniformSpacer Grid(int width, int height, int count, int fixedValue, bool vertical);

    int GetSize(int index) const override;
    int TotalSize() const override;
    int GetPositionX(int index) const override;
    int GetPositionY(int index) const override;
    void Insert(int index) override;
    void Remove(int index) override;
    Point GetVisibleCellRange(int screenStart, int screenEnd) const override;

    int CellWidth = 0;
    int CellHeight = 0;
    int CellCount = 0;
    int FixedValue = 0;
    bool IsVertical = true;
    int FixedLength = 0;

private:
    bool _isGrid = false;
};

class IFlow {
public:
    virtual ~IFlow() = default;
    virtual void ConfigureCell(TableViewCell& cell, int index) const = 0;
    virtual Point GetVisibleCellRange() const = 0;
    virtual engine::Vector2 GetCellOffset(int index) const { return GetCellOffset(index, 0, 0); }
    virtual engine::Vector2 GetCellOffset(int index, int paddingX, int paddingY) const = 0;
};

// What tells one flow from another: the sense along the axis and the anchors of its cells.
struct FlowShape {
    bool vertical = true;
    bool windowFromStart = true;  // window (p, p + view); else (-p, view - p)
    engine::Vector2 offsetSign{1, 1};
    engine::TextAnchor showOwn{}, showParent{}, hideOwn{}, hideParent{};
    engine::Vector2 anchorMin, anchorMax, pivot;  // lists only
};

// The flows share one shape-driven implementation; the eight names are the system's.
// The spacer is shared by the container, its flow and the table.
class Flow : public IFlow {
public:
    Flow(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer, FlowShape shape, int fixedValue,
         bool grid);
    void ConfigureCell(TableViewCell& cell, int index) const override;
    Point GetVisibleCellRange() const override;
    using IFlow::GetCellOffset;
    engine::Vector2 GetCellOffset(int index, int paddingX, int paddingY) const override;

    int ViewLength = 0;  // ViewHeight of vertical flows, ViewWidth of horizontal ones
    int FixedValue = 0;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    std::shared_ptr<ISpacer> _spacer;
    FlowShape _shape;
    bool _grid = false;
};

// clang-format off
class TopToBottom : public Flow { public: TopToBottom(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp); };
class BottomToTop : public Flow { public: BottomToTop(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp); };
class LeftToRight : public Flow { public: LeftToRight(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp); };
class RightToLeft : public Flow { public: RightToLeft(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp); };
class TopToBottomGrid : public Flow { public: TopToBottomGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f); };
class BottomToTopGrid : public Flow { public: BottomToTopGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f); };
class LeftToRightGrid : public Flow { public: LeftToRightGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f); };
class RightToLeftGrid : public Flow { public: RightToLeftGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f); };
// clang-format on

class IContainer {
public:
    virtual ~IContainer() = default;
    virtual IFlow& Flow() = 0;
    virtual void AutoSize() = 0;
};

// A list along one axis; the flow follows the content's anchors.
class VerticalContainer : public IContainer {
public:
    VerticalContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer);
    IFlow& Flow() override { return *_flow; }
    void AutoSize() override;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    std::shared_ptr<ISpacer> _spacer;
    std::unique_ptr<IFlow> _flow;
};

class HorizontalContainer : public IContainer {
public:
    HorizontalContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer);
    IFlow& Flow() override { return *_flow; }
    void AutoSize() override;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    std::shared_ptr<ISpacer> _spacer;
    std::unique_ptr<IFlow> _flow;
};

class GridContainer : public IContainer {
public:
    GridContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<UniformSpacer> spacer, int fixedValue,
                  bool isVertical, int cellWidth, int cellHeight, int cellCount);
    IFlow& Flow() override { return *_flow; }
    // Lines of F cells for the spacer's count, which insertions and removals change; F of 0
    // puts every cell on a line of its own, as the spacer does.
    void AutoSize() override;

    int FixedValue = 0;
    bool IsVertical = true;
    int CellWidth = 0;
    int CellHeight = 0;
    int CellCount = 0;

private:
    engine::Ref<engine::ScrollRect> _scroll;
    std::shared_ptr<UniformSpacer> _spacer;
    std::unique_ptr<IFlow> _flow;
};

}  // namespace TableViewHelpers
}  // namespace game
