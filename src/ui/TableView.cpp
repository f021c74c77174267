/*
 * Keeps pooled cells matched to the rows in view. BuildLayout makes a spacer and a container for
 * the current row count, the container's flow turns the scroll position into an index range, and
 * Refresh trades cells with the pool to fit that range. The pool calls back into ShowCell and
 * HideCell, which place the cell and then tell the owner. _visibleRange remembers the last range
 * served, so a scroll within the same rows costs almost nothing.
 */
#include "src/ui/TableView.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutIntent.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace game {

using namespace TableViewHelpers;

void TableView::Awake() {
    _scrollView = GetComponent<engine::ScrollRect>();
    _cellPooler = GetComponent<IntKeyedPooler>();
    // A copy lays itself out afresh.
    _spacer = nullptr;
    _container = nullptr;
    _visibleRange = EMPTY_RANGE;
}

void TableView::OnEnable() {
    if (auto* scroll = _scrollView.get()) {
        _scrolled.value = scroll->onValueChanged.Subscribe([this](engine::Vector2) { Refresh(); });
        scroll->decelerationRate = DECELERATION_RATE;
        scroll->scrollSensitivity = 1;
    }
    if (auto* pooler = _cellPooler.get()) {
        // The pool reports each cell it hands out or takes back, so placing and hiding happen here
        // and not in Refresh.
        pooler->didDequeueForKey = [this](Poolable* item, const int& index) { ShowCell(item, index); };
        pooler->willEnqueue = [this](Poolable* item) { HideCell(item); };
    }
}

// The subscription and both pool hooks capture this, so they are dropped while the table is
// disabled; OnEnable sets them again.
void TableView::OnDisable() {
    _scrolled.value.Release();
    if (auto* pooler = _cellPooler.get()) {
        pooler->didDequeueForKey = nullptr;
        pooler->willEnqueue = nullptr;
    }
}

engine::RectTransform* TableView::Content() const {
    auto* scroll = _scrollView.get();
    return scroll ? scroll->content.get() : nullptr;
}

void TableView::Reload() {
    auto* pooler = _cellPooler.get();
    if (!pooler || pooler->maxCount < 1) return;
    pooler->EnqueueAll();
    // Without this reset, Refresh would return early when the new range equals the old one,
    // leaving the emptied table blank.
    _visibleRange = EMPTY_RANGE;
    if (!BuildLayout()) return;
    if (auto* content = Content()) content->SetAnchoredPosition({0, 0});
    Refresh();
}

// Unlike Reload, this leaves the cells with the pool's keyed collection and the content where it
// is.
void TableView::LoadMore() {
    _visibleRange = EMPTY_RANGE;
    if (!BuildLayout()) return;
    Refresh();
}

bool TableView::BuildLayout() {
    // Dropped first, so that after a failed build CurrentFlow is null and Refresh does nothing.
    _container = nullptr;
    _spacer = nullptr;
    if (!cellCountForTableView || !_scrollView) return false;
    // Every position and the rows in view divide by these.
    if (cellWidth <= 0 || (isGridLayOutRequired && cellHeight <= 0)) {
        engine::Log::Warning("TableView", "\"" + gameObject().name() + "\": cell size " + std::to_string(cellWidth) + "x" +
                                             std::to_string(cellHeight) + " refused");
        return false;
    }
    const int count = std::max(cellCountForTableView(*this), 0);
    // When both are set, fixedRow wins. Zero in both means no fixed line length.
    const int fixed = fixedRow != 0 ? fixedRow : fixedCol;
    if (isGridLayOutRequired) {
        const bool vertical = !_scrollView->horizontal;
        _spacer = std::make_shared<UniformSpacer>(UniformSpacer::Grid(cellWidth, cellHeight, count, fixed, vertical));
        _container = std::make_shared<GridContainer>(_scrollView, _spacer, fixed, vertical, cellWidth, cellHeight, count);
    } else {
        _spacer = std::make_shared<UniformSpacer>(UniformSpacer::List(cellWidth, count));
        if (_scrollView->horizontal) _container = std::make_shared<HorizontalContainer>(_scrollView, _spacer);
        else _container = std::make_shared<VerticalContainer>(_scrollView, _spacer);
    }
    // The content must have its full length before the caller refreshes, since the scroll view
    // moves over that length.
    _container->AutoSize();
    if (auto* content = Content()) {
        using Role = engine::LayoutIntent::Role;
        const Role role = isGridLayOutRequired ? Role::Cells : _scrollView->horizontal ? Role::Columns : Role::Rows;
        engine::DeclareLayoutRole(content->gameObject(), role);
    }
    return true;
}

void TableView::Refresh() {
    auto* flow = CurrentFlow();
    auto* pooler = _cellPooler.get();
    if (!flow || !pooler) return;
    const Point range = flow->GetVisibleCellRange();
    if (range == _visibleRange) return;
    // Every cell outside the new range goes back: after LoadMore the old range is not known.
    std::vector<int> leaving;
    // Keys are gathered first because giving cells back may change the collection being iterated.
    // Going from rows 3 to 7 to rows 5 to 9, cells 3 and 4 leave.
    for (const auto& [key, item] : pooler->Collection)
        if (!InRange(range, key)) leaving.push_back(key);
    for (int key : leaving) pooler->EnqueueByKey(key);
    for (int i = range.x; i <= range.y; ++i) pooler->DequeueByKey(i);
    _visibleRange = range;
}

void TableView::ShowCell(Poolable* item, int index) {
    if (!item) return;
    auto* cell = item->GetComponent<TableViewCell>();
    auto* content = Content();
    auto* flow = CurrentFlow();
    if (!cell || !content || !flow) return;
    cell->tableView = this;
    auto& go = item->gameObject();
    go.SetParent(content->gameObject());
    go.transform().SetLocalScale({1, 1, 1});
    go.SetActive(true);
    if (isStrechRequired)
        go.transform().SetSizeWithCurrentAnchors({static_cast<float>(cellWidth), static_cast<float>(cellHeight)});
    // ConfigureCell must come before Show: it gives the cell its named positions, and Show writes
    // the offset into one of them. For a list it also sets the size again, from the row length.
    flow->ConfigureCell(*cell, index);
    cell->Show(flow->GetCellOffset(index));
    // Called last, so the owner binds a cell that is already active and in place.
    if (willShowCellAtIndex) willShowCellAtIndex(*this, *cell, index);
}

void TableView::HideCell(Poolable* item) {
    if (!item) return;
    auto* cell = item->GetComponent<TableViewCell>();
    if (!cell) return;
    // The cell moves aside before the owner hears of it.
    cell->Hide();
    if (willHideCell) willHideCell(*this, *cell);
}

}  // namespace game
