#pragma once

#include "src/ui/IntKeyedPooler.h"
#include "src/ui/Point.h"
#include "src/ui/TableViewCell.h"
#include "src/ui/TableViewHelpers.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/media/Texture.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

namespace game {

// A virtualised list or grid: only the cells of the rows in view exist, each taken from the
// keyed cell pool (keyed by row index) as its row scrolls in and given back as it scrolls
// out. Cells are uniform, so positions are multiplications and the rows in view two
// divisions. Lives on the object of the scroll view and the pool. The owner sets the hooks
// when it is activated, fills its list and calls Reload; after appending rows, LoadMore.
class TableView : public engine::Behaviour {
public:
    using CellCountHook = std::function<int(TableView& table)>;
    using ShowCellHook = std::function<void(TableView& table, TableViewCell& cell, int index)>;
    using HideCellHook = std::function<void(TableView& table, TableViewCell& cell)>;
    using SpriteHandler = std::function<void(std::shared_ptr<engine::Sprite> sprite)>;

    static constexpr float DECELERATION_RATE = 0.3f;

    // Rebuilds from cellCountForTableView and scrolls back to the start.
    virtual void Reload();
    // Rebuilds for a larger row count, keeping the scroll position and the cells shown.
    virtual void LoadMore();
    // Brings the cells in line with the rows in view; runs on every scroll.
    virtual void Refresh();

    // Animated insertion and removal of rows.
    void InsertCell(int index);
    void InsertCells(const std::unordered_set<int>& indices);
    void RemoveCells(int index);
    void RemoveCells(const std::unordered_set<int>& indices);

    // The image through the disk cache: handler gets a sprite named fileName, placeHolder when
    // the image cannot be had, or null for an empty URL. Not called once the table is gone.
    void DownLoadSprite(const std::string& url, const std::string& dirPath, const std::string& fileName,
                        SpriteHandler handler);
    // Textures and sprites go with their last holder: there is no cache of unreferenced assets to empty.
    void ClearCache() {}

    Point visibleRange() const { return _visibleRange; }
    engine::ScrollRect* ScrollViewRect() const { return _scrollView.get(); }
    IntKeyedPooler* CellPooler() const { return _cellPooler.get(); }

    // Set by the template.
    bool isGridLayOutRequired = false;
    bool isStrechRequired = false;
    int fixedRow = 0;
    int fixedCol = 0;
    int cellWidth = 100;   // grid: cell width; list: the row length along the scrolling axis
    int cellHeight = 100;  // grid: cell height
    std::shared_ptr<engine::Sprite> placeHolder;

    // Set by the owner when it is activated, cleared when it is deactivated.
    CellCountHook cellCountForTableView;
    ShowCellHook willShowCellAtIndex;
    HideCellHook willHideCell;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds spacer and container for the current row count; false when there is nothing to lay out.
    bool BuildLayout();
    engine::RectTransform* Content() const;

private:
    void ShowCell(Poolable* item, int index);
    void HideCell(Poolable* item);
    void InsertCellData(int index);
    void RemoveCellData(int index);
    void ApplyNewPositions();
    void ReKey(int from, int to);
    TableViewHelpers::IFlow* CurrentFlow() const { return _container ? &_container->Flow() : nullptr; }
    static bool InRange(Point range, int index) { return index >= range.x && index <= range.y; }

    Point _visibleRange = TableViewHelpers::EMPTY_RANGE;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<IntKeyedPooler> _cellPooler;
    // Shared by the table, its container and the container's flow.
    std::shared_ptr<TableViewHelpers::UniformSpacer> _spacer;
    std::shared_ptr<TableViewHelpers::IContainer> _container;
    engine::detail::NotCopied<engine::Subscription> _scrolled;
};

}  // namespace game
