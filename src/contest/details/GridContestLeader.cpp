/*
 * Connects the grid to the leaderboard's rows. Reset builds a lazy list over the owner's rows and
 * refreshes the grid. Binding a cell then loads its row and tells the owner how far the view
 * reaches, which can make the owner request another page; when new rows arrive the owner calls
 * Reset again.
 */
#include "src/contest/details/GridContestLeader.h"

#include "src/contest/details/ContestLeaderBoardScroll.h"
#include "src/contest/details/ContestLeaderCell.h"
#include "src/ui/IntKeyedPooler.h"
#include "src/ui/TableView.h"

#include <algorithm>

namespace game {

void ContestLeaderViewsHolder::CollectViews() {
    GridCellViewsHolder::CollectViews();
    // The cell component sits on the parent of views, hence the step up.
    engine::GameObject* cellRoot = views ? views->gameObject().parent() : nullptr;
    cell = cellRoot ? cellRoot->GetComponent<ContestLeaderCell>() : nullptr;
}

void GridContestLeader::Reset() {
    const int count = adataObject ? static_cast<int>(adataObject->items().size()) : 0;
    // The list hands out addresses inside the owner's vector and copies no row. A vector can move
    // its rows when it grows, so Data is replaced after every change of the rows.
    Data = LazyItemList<const OtherUser>(count, [owner = adataObject](int index) -> const OtherUser* {
        if (!owner) return nullptr;
        const auto& rows = owner->items();
        // Checked against the size at the time of the call, not the count taken above, since the
        // owner's rows can change in between.
        return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
    });
    SetItemsCount(Data.Count);
    Refresh(false, true);
}

ContestLeaderCell* GridContestLeader::ShownCell(int index) const {
    TableView* table = Table();
    IntKeyedPooler* pooler = table ? table->CellPooler() : nullptr;
    return pooler ? pooler->GetScript<ContestLeaderCell>(index) : nullptr;
}

std::unique_ptr<GridCellViewsHolder> GridContestLeader::CreateViewsHolder() const {
    return std::make_unique<ContestLeaderViewsHolder>();
}

void GridContestLeader::UpdateCellViewsHolder(GridCellViewsHolder& baseHolder) {
    // The cast holds because CreateViewsHolder makes this type of holder.
    auto& holder = static_cast<ContestLeaderViewsHolder&>(baseHolder);
    const OtherUser* row = Data.GetOrCreate(holder.ItemIndex);
    if (!row || !holder.cell) return;
    holder.cell->Load(*row, holder.ItemIndex);
    TableView* table = Table();
    // The table notes its new range after it has filled it: the row being filled may be past it.
    const int lastVisible = std::max(holder.ItemIndex, table ? table->visibleRange().y : -1);
    if (adataObject) adataObject->OnRowShown(lastVisible);
}

}  // namespace game
