#pragma once

#include "src/contest/records/ContestRecords.h"
#include "src/ui/GridCellViewsHolder.h"
#include "src/ui/LazyItemList.h"
#include "src/ui/VirtualGridAdapter.h"

#include "engine/core/Ref.h"

#include <memory>

namespace game {

class ContestLeaderBoardScroll;
class ContestLeaderCell;

// A leaderboard row's views: the "Views" child of the cell, and the cell on its parent.
class ContestLeaderViewsHolder : public GridCellViewsHolder {
public:
    void CollectViews() override;

    engine::Ref<ContestLeaderCell> cell;
};

// The leaderboard grid: only the rows in view have a cell, each reused as rows scroll in and
// out. Entry i of Data is the owner's row i.
class GridContestLeader : public VirtualGridAdapter {
public:
    // Data anew over the owner's rows (their count now), then the cells in view bound again.
    void Reset();
    // The cell showing row index; null while that row is out of view.
    ContestLeaderCell* ShownCell(int index) const;

    LazyItemList<const OtherUser> Data;
    engine::Ref<ContestLeaderBoardScroll> adataObject;  // set by the template

protected:
    std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() const override;
    void UpdateCellViewsHolder(GridCellViewsHolder& holder) override;
};

}  // namespace game
