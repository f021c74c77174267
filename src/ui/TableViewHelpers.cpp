/*
 * Holds the arithmetic of the table: spacers turn an index into a distance and a stretch of pixels
 * into an index range, flows turn distances into anchored offsets for one scrolling direction, and
 * containers choose the flow and size the scroll content. A flow shares its spacer with its
 * container, so a count changed by Insert or Remove is seen by both. Spacer distances grow from
 * the first cell; the flow's FlowShape supplies the signs and anchors that make them run up, down,
 * left or right.
 */
#include "src/ui/TableViewHelpers.h"

#include "src/ui/TableViewCell.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace game::TableViewHelpers {

using engine::TextAnchor;

// Uniform spacer.

UniformSpacer UniformSpacer::List(int rowLength, int count) {
    UniformSpacer spacer;
    spacer.CellWidth = rowLength;
    spacer.CellCount = count;
    return spacer;
}

UniformSpacer UniformSpacer::Grid(int width, int height, int count, int fixedValue, bool vertical) {
    UniformSpacer spacer;
    spacer.CellWidth = width;
    spacer.CellHeight = height;
    spacer.CellCount = count;
    spacer.FixedValue = fixedValue;
    spacer.IsVertical = vertical;
    // The length of one line along the scrolling axis: a row's height when scrolling vertically, a
    // column's width otherwise.
    spacer.FixedLength = vertical ? height : width;
    spacer._isGrid = true;
    return spacer;
}

int UniformSpacer::GetSize(int) const { return CellWidth; }
// Used for lists, where CellWidth is the row length along the scrolling axis, even in a vertical
// list.
int UniformSpacer::TotalSize() const { return CellCount * CellWidth; }

int UniformSpacer::GetPositionX(int index) const {
    if (!_isGrid || FixedValue == 0) return index * CellWidth;
    // With 3 cells a line, index 7 is the second cell of the third line. In a vertical grid of
    // width 100 that gives x = 1 * 100; in a horizontal one, x = 2 * 100.
    return IsVertical ? CellWidth * (index % FixedValue) : (index / FixedValue) * CellWidth;
}

int UniformSpacer::GetPositionY(int index) const {
    if (!_isGrid) return 0;
    if (FixedValue == 0) return index * CellHeight;
    // The mirror of GetPositionX: for index 7 with 3 cells a line and height 80, a vertical grid
    // gives 2 * 80 = 160 and a horizontal one 1 * 80 = 80.
    return IsVertical ? (index / FixedValue) * CellHeight : CellHeight * (index % FixedValue);
}

void UniformSpacer::Insert(int) { ++CellCount; }
void UniformSpacer::Remove(int) { --CellCount; }

// Both ends of the range are inclusive. In a list with rows of 50, pixels 120 to 400 give 120 / 50
// = 2 and 400 / 50 = 8.
Point UniformSpacer::GetVisibleCellRange(int screenStart, int screenEnd) const {
    if (CellCount <= 0) return EMPTY_RANGE;
    Point range;
    if (FixedValue != 0) {
        if (FixedLength <= 0) return EMPTY_RANGE;
        range.x = std::max((screenStart / FixedLength) * FixedValue, 0);
        range.y = (screenEnd / FixedLength) * FixedValue + FixedValue;
    } else {
        if (CellWidth <= 0) return EMPTY_RANGE;
        range.x = std::max(screenStart / CellWidth, 0);
        range.y = screenEnd / CellWidth;
    }
    // Past the end, x can exceed y: 10 rows of 50 seen from pixel 600 give x = 12 and y = 9, which
    // a loop from x to y treats as no cells.
    range.y = std::min(range.y, CellCount - 1);
    return range;
}

// Flows.

Flow::Flow(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer, FlowShape shape, int fixedValue,
           bool grid)
    : FixedValue(fixedValue), _scroll(std::move(scroll)), _spacer(std::move(spacer)), _shape(shape), _grid(grid) {
    // Measured when the flow is built, so a resized view counts only after a new flow is made.
    // Rounding up keeps a partly covered last pixel in view.
    if (auto* view = _scroll.get()) {
        const engine::Rect own = view->transform().rect();
        ViewLength = static_cast<int>(std::ceil(_shape.vertical ? own.height : own.width));
    }
}

// Prepares a cell for this direction and must run before the cell is shown. List cells get their
// anchors, pivot and size here; grid cells keep their own.
void Flow::ConfigureCell(TableViewCell& cell, int index) const {
    if (!_grid) {
        auto& rt = cell.rectTransform();
        rt.SetAnchors(_shape.anchorMin, _shape.anchorMax);
        rt.SetPivot(_shape.pivot);
        const float size = static_cast<float>(_spacer->GetSize(index));
        // The anchors span the content across the scrolling axis, so a size delta of 0 there makes
        // the cell as wide (or as high) as the content.
        rt.SetSizeDelta(_shape.vertical ? engine::Vector2{0, size} : engine::Vector2{size, 0});
    }
    cell.SetShowAnchors(_shape.showOwn, _shape.showParent);
    cell.SetHideAnchors(_shape.hideOwn, _shape.hideParent);
}

Point Flow::GetVisibleCellRange() const {
    const auto* view = _scroll.get();
    if (!view || !view->content) return EMPTY_RANGE;
    const engine::Vector2 position = view->content->anchoredPosition();
    const int p = static_cast<int>(std::lround(_shape.vertical ? position.y : position.x));
    // The content moves to positive positions when scrolled from the top or right edge and to
    // negative ones from the bottom or left, hence the two windows. Left to right, a position of
    // -250 and a view of 400 give the window 250 to 650.
    return _shape.windowFromStart ? _spacer->GetVisibleCellRange(p, p + ViewLength)
                                  : _spacer->GetVisibleCellRange(-p, ViewLength - p);
}

engine::Vector2 Flow::GetCellOffset(int index, int paddingX, int paddingY) const {
    const int x = _spacer->GetPositionX(index);
    // A list measures along one axis only, and the spacer reports that distance as x even when it
    // scrolls vertically. Top to bottom with rows of 50, index 3 lands at (0, -150).
    if (!_grid) {
        const float along = _shape.vertical ? _shape.offsetSign.y : _shape.offsetSign.x;
        const float value = along * static_cast<float>(paddingX + x);
        return _shape.vertical ? engine::Vector2{0, value} : engine::Vector2{value, 0};
    }
    const int y = _spacer->GetPositionY(index);
    const bool notFirstInLine = FixedValue != 0 ? index % FixedValue != 0 : index != 0;
    const bool notFirstLine = FixedValue != 0 ? index / FixedValue != 0 : index != 0;
    const int px = x + (notFirstInLine ? paddingX : 0);
    const int py = y + (notFirstLine ? paddingY : 0);
    // In a top-to-bottom grid with 3 cells a line of 100 by 80, index 7 without padding lands at
    // (100, -160).
    return {_shape.offsetSign.x * static_cast<float>(px), _shape.offsetSign.y * static_cast<float>(py)};
}

namespace {

// The same corner serves cell and parent when shown, so an offset of 0 puts the first cell exactly
// in that corner. The sign is stored for both axes, but a list reads only the one it scrolls
// along.
FlowShape ListShape(bool vertical, bool fromStart, float sign, engine::Vector2 min, engine::Vector2 max,
                    engine::Vector2 pivot, TextAnchor show, TextAnchor hideOwn, TextAnchor hideParent) {
    FlowShape shape;
    shape.vertical = vertical;
    shape.windowFromStart = fromStart;
    shape.offsetSign = {sign, sign};
    shape.anchorMin = min;
    shape.anchorMax = max;
    shape.pivot = pivot;
    shape.showOwn = shape.showParent = show;
    shape.hideOwn = hideOwn;
    shape.hideParent = hideParent;
    return shape;
}

// Anchors and pivot stay empty because ConfigureCell applies them to lists only; the sign is given
// per axis, as a grid moves along both.
FlowShape GridShape(bool vertical, bool fromStart, engine::Vector2 sign, TextAnchor show, TextAnchor hideOwn,
                    TextAnchor hideParent) {
    FlowShape shape = ListShape(vertical, fromStart, 1, {}, {}, {}, show, hideOwn, hideParent);
    shape.offsetSign = sign;
    return shape;
}

}  // namespace

// Offsets are negative because y grows upwards. A hidden cell has its left edge on the content's
// right edge, so it sits just outside.
TopToBottom::TopToBottom(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp)
    : Flow(std::move(s), std::move(sp),
           ListShape(true, true, -1, {0, 1}, {1, 1}, {0, 1}, TextAnchor::UpperLeft, TextAnchor::UpperLeft,
                     TextAnchor::UpperRight),
           0, false) {}
// Scrolling up moves the content to negative y, so the window is taken from the negated position.
BottomToTop::BottomToTop(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp)
    : Flow(std::move(s), std::move(sp),
           ListShape(true, false, 1, {0, 0}, {1, 0}, {0, 0}, TextAnchor::LowerLeft, TextAnchor::LowerLeft,
                     TextAnchor::LowerRight),
           0, false) {}
// Hiding goes downwards here, across the scrolling axis: the cell's top edge meets the content's
// bottom edge.
LeftToRight::LeftToRight(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp)
    : Flow(std::move(s), std::move(sp),
           ListShape(false, false, 1, {0, 0}, {0, 1}, {0, 0}, TextAnchor::LowerLeft, TextAnchor::UpperLeft,
                     TextAnchor::LowerLeft),
           0, false) {}
// The first cell sits at the right edge and later ones step left, hence the negative sign.
RightToLeft::RightToLeft(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp)
    : Flow(std::move(s), std::move(sp),
           ListShape(false, true, -1, {1, 0}, {1, 1}, {1, 0}, TextAnchor::LowerRight, TextAnchor::UpperRight,
                     TextAnchor::LowerRight),
           0, false) {}
// Columns step right and rows step down, so only y is negated.
TopToBottomGrid::TopToBottomGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f)
    : Flow(std::move(s), std::move(sp),
           GridShape(true, true, {1, -1}, TextAnchor::UpperLeft, TextAnchor::UpperLeft, TextAnchor::UpperRight), f,
           true) {}
BottomToTopGrid::BottomToTopGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f)
    : Flow(std::move(s), std::move(sp),
           GridShape(true, false, {1, 1}, TextAnchor::LowerLeft, TextAnchor::LowerLeft, TextAnchor::LowerRight), f,
           true) {}
LeftToRightGrid::LeftToRightGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f)
    : Flow(std::move(s), std::move(sp),
           GridShape(false, false, {1, 1}, TextAnchor::LowerLeft, TextAnchor::UpperLeft, TextAnchor::LowerLeft), f,
           true) {}
// Only x is negated: lines step left, while the cells within one step up.
RightToLeftGrid::RightToLeftGrid(engine::Ref<engine::ScrollRect> s, std::shared_ptr<ISpacer> sp, int f)
    : Flow(std::move(s), std::move(sp),
           GridShape(false, true, {-1, 1}, TextAnchor::LowerRight, TextAnchor::UpperRight, TextAnchor::LowerRight),
           f, true) {}

// Containers.

namespace {

// The anchor of the content decides where the first cell goes. Without content both tests are
// false.
bool TopAnchored(const engine::ScrollRect& scroll) { return scroll.content && scroll.content->anchorMax().y > 0.5f; }
// Content stretched across the full width has a maximum of 1 and so does not count as
// left-anchored.
bool LeftAnchored(const engine::ScrollRect& scroll) { return scroll.content && scroll.content->anchorMax().x < 0.5f; }

void SetContentLength(engine::ScrollRect* scroll, bool vertical, float length) {
    if (!scroll || !scroll->content) return;
    auto& content = *scroll->content;
    const engine::Vector2 size = content.size();
    // The size across the scrolling axis is passed back unchanged, so only the length differs.
    content.SetSizeWithCurrentAnchors(vertical ? engine::Vector2{size.x, length} : engine::Vector2{length, size.y});
}

}  // namespace

VerticalContainer::VerticalContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer)
    : _scroll(std::move(scroll)), _spacer(std::move(spacer)) {
    // Tests the member, since the parameter has been moved from. Without a scroll view the choice
    // falls to top to bottom.
    if (_scroll && !TopAnchored(*_scroll)) _flow = std::make_unique<BottomToTop>(_scroll, _spacer);
    else _flow = std::make_unique<TopToBottom>(_scroll, _spacer);
}

void VerticalContainer::AutoSize() { SetContentLength(_scroll.get(), true, static_cast<float>(_spacer->TotalSize())); }

HorizontalContainer::HorizontalContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<ISpacer> spacer)
    : _scroll(std::move(scroll)), _spacer(std::move(spacer)) {
    // Right to left is the fallback, taken for any content that is not left-anchored.
    if (_scroll && LeftAnchored(*_scroll)) _flow = std::make_unique<LeftToRight>(_scroll, _spacer);
    else _flow = std::make_unique<RightToLeft>(_scroll, _spacer);
}

void HorizontalContainer::AutoSize() {
    SetContentLength(_scroll.get(), false, static_cast<float>(_spacer->TotalSize()));
}

GridContainer::GridContainer(engine::Ref<engine::ScrollRect> scroll, std::shared_ptr<UniformSpacer> spacer,
                             int fixedValue, bool isVertical, int cellWidth, int cellHeight, int cellCount)
    : FixedValue(fixedValue), IsVertical(isVertical), CellWidth(cellWidth), CellHeight(cellHeight),
      CellCount(cellCount), _scroll(std::move(scroll)), _spacer(std::move(spacer)) {
    // Only the edge along the scrolling axis matters to the choice below; without a scroll view
    // both are false, giving bottom to top or right to left.
    const bool top = _scroll && TopAnchored(*_scroll);
    const bool left = _scroll && LeftAnchored(*_scroll);
    if (IsVertical) {
        if (top) _flow = std::make_unique<TopToBottomGrid>(_scroll, _spacer, FixedValue);
        else _flow = std::make_unique<BottomToTopGrid>(_scroll, _spacer, FixedValue);
    } else {
        if (left) _flow = std::make_unique<LeftToRightGrid>(_scroll, _spacer, FixedValue);
        else _flow = std::make_unique<RightToLeftGrid>(_scroll, _spacer, FixedValue);
    }
}

void GridContainer::AutoSize() {
    // The spacer's count is the current one, as inserting and removing rows changes it there.
    if (_spacer) CellCount = _spacer->CellCount;
    int lines = CellCount;
    // A partly filled last line still needs its full length: 20 cells at 3 a line make 6 + 1 = 7
    // lines, which at a height of 80 is 560.
    if (FixedValue != 0) lines = CellCount / FixedValue + (CellCount % FixedValue != 0 ? 1 : 0);
    lines = std::max(lines, 0);
    SetContentLength(_scroll.get(), IsVertical, static_cast<float>(IsVertical ? CellHeight * lines : CellWidth * lines));
}

}  // namespace game::TableViewHelpers
