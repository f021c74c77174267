#pragma once

#include "src/ui/GridCellViewsHolder.h"
#include "src/ui/TableView.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/NotCopied.h"

#include <map>
#include <memory>

namespace game {

// The grid adapter the own grids derive from: a cell count and a views holder per cell, on
// the virtualised table of the same object (in grid form), which shows and pools the cells.
class VirtualGridAdapter : public engine::Behaviour {
public:
    // Lays the grid out for the cell count and binds every visible cell again; the scroll
    // position is kept after the first time.
    virtual void Refresh(bool contentPanelEndEdgeStationary, bool keepVelocity);
    // Gives every visible cell back; the next Refresh binds them afresh.
    virtual void ClearVisibleItems();
    int GetItemsCount() const { return _cellCount; }
    void SetItemsCount(int count) { _cellCount = count < 0 ? 0 : count; }
    TableView* Table() const { return _table.get(); }

protected:
    void Awake() override;
    void Start() override {}
    void OnEnable() override;
    void OnDisable() override;
    virtual std::unique_ptr<GridCellViewsHolder> CreateViewsHolder() const;
    virtual void UpdateCellViewsHolder(GridCellViewsHolder& holder) = 0;
    // The holder of a cell's object; null when it has not been shown.
    GridCellViewsHolder* HolderOf(const engine::GameObject& cellRoot) const;

private:
    GridCellViewsHolder& Holder(TableViewCell& cell);

    engine::Ref<TableView> _table;
    // By the cell object's id; a copy of the adapter starts without holders.
    engine::detail::NotCopied<std::map<int, std::unique_ptr<GridCellViewsHolder>>> _holders;
    int _cellCount = 0;
    bool _laidOut = false;
};

}  // namespace game
