/*
 * Connects a pooled table to a derived grid through three callbacks. When the table shows a cell,
 * its holder is found or made by the cell object's id, given the index and passed to
 * UpdateCellViewsHolder; hiding the cell sets that index to -1. Refresh makes the table run this
 * binding again.
 */
#include "src/ui/VirtualGridAdapter.h"

namespace game {

void VirtualGridAdapter::Awake() { _table = GetComponent<TableView>(); }

void VirtualGridAdapter::OnEnable() {
    auto* table = _table.get();
    if (!table) return;
    table->isGridLayOutRequired = true;
    table->cellCountForTableView = [this](TableView&) { return _cellCount; };
    table->willShowCellAtIndex = [this](TableView&, TableViewCell& cell, int index) {
        auto& holder = Holder(cell);
        holder.ItemIndex = index;
        UpdateCellViewsHolder(holder);
    };
    table->willHideCell = [this](TableView&, TableViewCell& cell) {
        if (auto* holder = HolderOf(cell.gameObject())) holder->ItemIndex = -1;
    };
}

// The callbacks hold a bare this, so they are taken off the table while the adapter is disabled.
void VirtualGridAdapter::OnDisable() {
    if (auto* table = _table.get()) {
        table->cellCountForTableView = nullptr;
        table->willShowCellAtIndex = nullptr;
        table->willHideCell = nullptr;
    }
}

std::unique_ptr<GridCellViewsHolder> VirtualGridAdapter::CreateViewsHolder() const {
    return std::make_unique<GridCellViewsHolder>();
}

GridCellViewsHolder* VirtualGridAdapter::HolderOf(const engine::GameObject& cellRoot) const {
    auto it = _holders.value.find(cellRoot.GetInstanceID());
    return it == _holders.value.end() ? nullptr : it->second.get();
}

GridCellViewsHolder& VirtualGridAdapter::Holder(TableViewCell& cell) {
    auto& slot = _holders.value[cell.gameObject().GetInstanceID()];
    // The lookup above leaves an empty slot for a new cell. A holder without a root is replaced
    // too, and root must be set before CollectViews.
    if (!slot || !slot->root) {
        slot = CreateViewsHolder();
        slot->root = &cell.gameObject();
        slot->CollectViews();
    }
    return *slot;
}

void VirtualGridAdapter::ClearVisibleItems() {
    if (auto* table = _table.get(); table && table->CellPooler()) table->CellPooler()->EnqueueAll();
}

void VirtualGridAdapter::Refresh(bool /*contentPanelEndEdgeStationary*/, bool keepVelocity) {
    auto* table = _table.get();
    if (!table) return;
    auto* scroll = table->ScrollViewRect();
    // Taken before the cells are laid out again, so that it can be put back at the end.
    const engine::Vector2 velocity = scroll ? scroll->velocity() : engine::Vector2{};
    if (!_laidOut) {
        table->Reload();
        _laidOut = true;
    } else {
        // The shown cells go back to the pool first, so that LoadMore binds them with the new
        // data.
        ClearVisibleItems();
        table->LoadMore();
    }
    if (scroll) scroll->SetVelocity(keepVelocity ? velocity : engine::Vector2{});
}

}  // namespace game
