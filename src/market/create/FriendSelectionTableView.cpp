/*
 * Feeds the friend rows to a TableView through two callbacks that are set while this component is
 * enabled. The table asks for the count, then hands over each cell it is about to show; the cell
 * is loaded from the owner's paging items. Binding a row near the end during a fast scroll makes
 * the owner search for the next page, whose reply comes back here as Refresh.
 */
#include "src/market/create/FriendSelectionTableView.h"

#include "src/market/create/FriendCell.h"
#include "src/market/create/FriendSelectionViewContoller.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void FriendSelectionTableView::Awake() {
    if (!_ScrollRect) _ScrollRect = gameObject().GetComponent<engine::ScrollRect>();
}

void FriendSelectionTableView::OnEnable() {
    if (!tableView) return;
    tableView->cellCountForTableView = [self = engine::Ref(this)](TableView&) {
        return self && self->adataObject ? static_cast<int>(self->adataObject->paging.items.size()) : 0;
    };
    tableView->willShowCellAtIndex = [self = engine::Ref(this)](TableView&, TableViewCell& cell, int index) {
        if (self) self->UpdateCellViewsHolder(cell, index);
    };
    // A frame later: the list lays its rows out once its rectangle is in place.
    engine::Invoke(*this, "Refresh", 0, [this] { Refresh(); });
}

void FriendSelectionTableView::OnDisable() {
    // Drops a Refresh still waiting from OnEnable, so a list switched off within that frame isn't
    // reloaded.
    engine::CancelInvoke(*this, "Refresh");
    if (!tableView) return;
    tableView->cellCountForTableView = nullptr;
    tableView->willShowCellAtIndex = nullptr;
}

void FriendSelectionTableView::Refresh() {
    if (tableView && gameObject().activeInHierarchy()) tableView->Reload();
}

void FriendSelectionTableView::UpdateCellViewsHolder(TableViewCell& cell, int index) {
    FriendSelectionViewContoller* owner = adataObject.get();
    auto* row = cell.gameObject().GetComponent<FriendCell>();
    if (!owner || !row || index < 0 || index >= static_cast<int>(owner->paging.items.size())) return;
    row->Load(owner->paging.items[static_cast<std::size_t>(index)], owner);
    // Without a scroll rect the velocity counts as 0, which is below PAGING_VELOCITY, so no
    // further page is asked for.
    const float velocityY = _ScrollRect ? _ScrollRect->velocity().y : 0;
    if (owner->paging.AsksNextPage(index, velocityY)) owner->Search();
}

}  // namespace game
