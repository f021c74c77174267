// TableView: animated insertion and removal of rows.
#include "src/ui/TableView.h"

#include "src/base/SetExtensions.h"

#include "engine/core/GameObject.h"

#include <functional>

#include <vector>

namespace game {

namespace {

// A snapshot of the keys, so that callers can re-key, extract and add entries while they loop.
std::vector<int> Keys(const IntKeyedPooler& pooler) {
    std::vector<int> keys;
    keys.reserve(pooler.Collection.size());
    for (const auto& entry : pooler.Collection) keys.push_back(entry.first);
    return keys;  // ascending: the map is ordered
}

// Gives a cell back once its slide ends (at once when it has none).
void GiveBackAfter(Tweener* tween, IntKeyedPooler& pooler, Poolable* item, std::function<bool()> stillWanted) {
    // The slide may end long after this call, so the pool and the cell are checked again then, and
    // stillWanted is asked at that moment rather than now.
    engine::Ref<IntKeyedPooler> pool(&pooler);
    engine::Ref<Poolable> cell(item);
    auto giveBack = [pool, cell, stillWanted = std::move(stillWanted)] {
        if (pool && cell && stillWanted()) pool->Enqueue(cell.get());
    };
    if (!tween) {
        giveBack();
        return;
    }
    tween->completedEvent.Add([giveBack](EasingControl&) { giveBack(); });
}

}  // namespace

// Moves the map node itself, so the entry's cell stays the same object. The key "to" must be free:
// insert refuses a taken one, and the entry would be lost with the node. A missing "from" changes
// nothing.
void TableView::ReKey(int from, int to) {
    auto& map = _cellPooler->Collection;
    auto node = map.extract(from);
    if (node.empty()) return;
    node.key() = to;
    map.insert(std::move(node));
}

// Makes room in the keys, then in the spacer, and only then fetches a cell for the new row. The
// content's size and the slides are left to ApplyNewPositions, which has to follow.
void TableView::InsertCellData(int index) {
    auto* pooler = _cellPooler.get();
    auto* flow = CurrentFlow();
    if (!pooler || !flow || !_spacer) return;
    const auto keys = Keys(*pooler);
    // Highest key first, so that key + 1 is free each time: with keys 3, 4, 5 and index 4, 5
    // becomes 6 and then 4 becomes 5.
    for (auto it = keys.rbegin(); it != keys.rend() && *it >= index; ++it) {
        const int key = *it;
        ReKey(key, key + 1);
        // Pinned at the old key's offset, the place from which ApplyNewPositions shifts it to the
        // new one.
        if (auto* item = pooler->GetScript<TableViewCell>(key + 1)) item->Pin(flow->GetCellOffset(key));
    }
    // The flow shares this spacer, so the range has to be read after the spacer has changed.
    _spacer->Insert(index);
    _visibleRange = flow->GetVisibleCellRange();
    if (!InRange(_visibleRange, index)) return;
    if (auto* cell = pooler->DequeueScriptByKey<TableViewCell>(index)) cell->Insert(flow->GetCellOffset(index));
}

void TableView::RemoveCellData(int index) {
    auto* pooler = _cellPooler.get();
    auto* flow = CurrentFlow();
    if (!pooler || !flow || !_spacer) return;
    // Lowest key first, the reverse of insertion: with keys 3, 4, 5 and index 3, 3 leaves, 4
    // becomes 3 and 5 becomes 4.
    for (int key : Keys(*pooler)) {
        if (key < index) continue;
        if (key == index) {
            // Leaves the map before its slide ends, because the next row needs the key at once.
            auto node = pooler->Collection.extract(key);
            Poolable* item = node.mapped().get();
            auto* cell = item ? item->GetComponent<TableViewCell>() : nullptr;
            if (item) GiveBackAfter(cell ? cell->Remove() : nullptr, *pooler, item, [] { return true; });
        } else {
            ReKey(key, key - 1);
            if (auto* cell = pooler->GetScript<TableViewCell>(key - 1)) cell->Pin(flow->GetCellOffset(key));
        }
    }
    // Read while the spacer still counts the row that goes.
    const int padding = _spacer->GetSize(index);
    _spacer->Remove(index);
    _visibleRange = flow->GetVisibleCellRange();
    // Fetches cells for rows that the removal brought into view. For EMPTY_RANGE the first bound
    // is above the last, so the loop does not run.
    for (int key = _visibleRange.x; key <= _visibleRange.y; ++key) {
        if (pooler->HasKey(key)) continue;
        // Where that row stood before the removal: one row further along.
        if (auto* cell = pooler->DequeueScriptByKey<TableViewCell>(key)) cell->Pin(flow->GetCellOffset(key, padding, 0));
    }
}

// Second half of each insertion or removal: sizes the content, then shifts the held cells to the
// offsets of their current keys. Cells that end outside the visible range go back to the pool when
// their slide completes.
void TableView::ApplyNewPositions() {
    auto* pooler = _cellPooler.get();
    auto* flow = CurrentFlow();
    if (!pooler || !flow || !_container) return;
    _container->AutoSize();
    engine::Ref<TableView> self(this);
    for (int key : Keys(*pooler)) {
        Poolable* item = pooler->GetItem(key);
        auto* cell = item ? item->GetComponent<TableViewCell>() : nullptr;
        if (!cell) continue;
        Tweener* tween = cell->Shift(flow->GetCellOffset(key));
        if (!tween) continue;
        engine::Ref<Poolable> held(item);
        // Out of view once it has moved: back to the pool, under whatever key it has by then.
        GiveBackAfter(tween, *pooler, item, [self, held] {
            // Searched by cell, not by key, because another insertion or removal during the slide
            // may have re-keyed it. A cell no longer in the map answers false, so it is not given
            // back a second time from here.
            if (!self || !held || !self->_cellPooler) return false;
            for (const auto& [k, v] : self->_cellPooler->Collection)
                if (v.get() == held.get()) return !InRange(self->_visibleRange, k);
            return false;
        });
    }
}

void TableView::InsertCell(int index) {
    InsertCellData(index);
    ApplyNewPositions();
}

void TableView::InsertCells(const std::unordered_set<int>& indices) {
    for (int index : SetExtensions::ToSortedList(indices)) InsertCellData(index);
    ApplyNewPositions();
}

void TableView::RemoveCells(int index) {
    RemoveCellData(index);
    ApplyNewPositions();
}

void TableView::RemoveCells(const std::unordered_set<int>& indices) {
    // Descending, so that the indices still to come stay valid: for {2, 5}, removing 2 first would
    // turn row 5 into row 4.
    for (int index : SetExtensions::ToSortedList(indices, std::greater<int>())) RemoveCellData(index);
    ApplyNewPositions();
}

}  // namespace game
