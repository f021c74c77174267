#pragma once

#include "src/model/PackDetail.h"
#include "src/store/inventory/InventoryPackItem.h"
#include "src/store/cells/StoreGrid.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class GridInventoryPack;
class SceneHandler;

// The list of the user's unopened packs, a page at a time, on the album's INVENTORY tab.
class InventoryPackTableView : public engine::Behaviour {
public:
    static constexpr float ENABLE_DELAY = 0.3f;

    void SetData(std::vector<PackDetail> packList, SceneHandler* handler, std::string lastTimeStamp);
    // Builds the grid's items from the list (activates the grid).
    void EnableTableView();
    // The next page after timestamp.
    void OnAPICall();
    // An opened pack leaves the list.
    void RemovePack(const PackDetail& detail);
    // The store's packs, on the tab given.
    void OnBuyNowAction(int tab);

    // Set by the template.
    engine::Ref<GridInventoryPack> tableView;
    engine::Ref<engine::GameObject> noDataText;

    std::vector<PackDetail> items;
    engine::Ref<SceneHandler> _sceneHandler;
    std::string timestamp = "0";  // created_date_time of the last pack received
    int limit = 100;
    bool isFatching = false;

private:
    void OnPage(bool success, std::vector<PackDetail> page, bool isTimeout);
    void RefreshGrid();
};

// The grid of the owned packs; asks its list for the next page when a cell near the end is filled.
class GridInventoryPack : public StoreGrid<PackDetail, InventoryPackItem> {
public:
    static constexpr int PAGE_DISTANCE = 2;

    engine::Ref<InventoryPackTableView> adataObject;  // set by the template

protected:
    int ItemCount() const override;
    PackDetail* ItemAt(int index) override;
    void Fill(InventoryPackItem& cell, PackDetail& item) override;
    std::vector<std::string> PicturePaths() const override { return {"Frame/Icon"}; }
    std::vector<std::string> Pictures(const PackDetail& item) const override { return {item.abs_pack_image_url}; }
    void UpdateCellViewsHolder(GridCellViewsHolder& holder) override;

private:
    int _filling = 0;  // the index of the cell being filled
};

}  // namespace game
