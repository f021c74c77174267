/*
 * Holds the packs already received and feeds them to a grid, which asks for more as the user nears
 * the end. SetData stores the first page and builds the grid after a short delay. From then on a
 * cell filled near the end calls OnAPICall, whose reply comes back through the main thread queue
 * to OnPage, which adds the packs and refreshes the grid. isFatching, shared by both classes,
 * keeps a second request from starting while one is out.
 */
#include "src/store/inventory/InventoryPackTableView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/routing/Others.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/store/StoreAPI.h"

#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace game {

void InventoryPackTableView::SetData(std::vector<PackDetail> packList, SceneHandler* handler, std::string lastTimeStamp) {
    items = std::move(packList);
    _sceneHandler = handler;
    timestamp = std::move(lastTimeStamp);
    if (noDataText) noDataText->SetActive(items.empty());
    engine::Invoke(*this, "EnableTableView", ENABLE_DELAY, [this] { EnableTableView(); });
}

void InventoryPackTableView::EnableTableView() {
    if (!tableView) return;
    tableView->gameObject().SetActive(true);
    RefreshGrid();
}

void InventoryPackTableView::RefreshGrid() {
    if (!tableView) return;
    tableView->updateData();
    tableView->Refresh(false, false);
}

void InventoryPackTableView::OnAPICall() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    isFatching = true;
    Spinner::Current().StartOnTop();
    // The callback holds a Ref and tests it before use, because the list may be gone when the
    // reply arrives; the spinner is stopped either way.
    StoreAPI(api).GetUserPacks(timestamp, limit, [self = engine::Ref<InventoryPackTableView>(this)](
                                            bool ok, std::vector<PackDetail> page, int, bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, page = std::move(page), isTimeout]() mutable {
            Spinner::Current().Stop();
            if (self) self->OnPage(ok, std::move(page), isTimeout);
        });
    });
}

void InventoryPackTableView::OnPage(bool success, std::vector<PackDetail> page, bool isTimeout) {
    if (!success) {
        if (isTimeout) {
            // isFatching stays true while the alert is up, so scrolling sends no second request.
            // The retry asks for the same page, as timestamp has not moved.
            ShowTimeoutAlert([self = engine::Ref<InventoryPackTableView>(this)] {
                if (self) self->OnAPICall();
            });
            return;
        }
        // A refused page leaves paging open: the next cell filled near the end asks again.
        isFatching = false;
        return;
    }
    isFatching = false;
    if (!page.empty()) {
        // The timestamp and items must be up to date before RefreshGrid: refilled cells can call
        // OnAPICall at once, and an old timestamp would fetch this page again.
        timestamp = page.back().created_date_time;
        items.insert(items.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
        // An empty page is the end: no new fill, so no request again until the user scrolls.
        RefreshGrid();
    }
    if (noDataText) noDataText->SetActive(items.empty());
}

void InventoryPackTableView::RemovePack(const PackDetail& detail) {
    // Packs are matched by _id. An unknown id removes nothing, and timestamp is left alone, so
    // paging goes on from the same place.
    auto it = std::find_if(items.begin(), items.end(), [&](const PackDetail& pack) { return pack._id == detail._id; });
    if (it != items.end()) items.erase(it);
    RefreshGrid();
    if (noDataText) noDataText->SetActive(items.empty());
}

void InventoryPackTableView::OnBuyNowAction(int tab) {
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    Others target;
    target.t = "store_packs";
    if (SceneController* scenes = NavigationServices::Current().sceneController())
        scenes->SwitchScene(SceneType::StoreScene,
                            KeyValueTable{{SceneController::LOAD_TAB, tab}, {SceneController::DATA, target}});
}

int GridInventoryPack::ItemCount() const { return adataObject ? static_cast<int>(adataObject->items.size()) : 0; }

PackDetail* GridInventoryPack::ItemAt(int index) {
    if (!adataObject || index < 0 || index >= static_cast<int>(adataObject->items.size())) return nullptr;
    // The pointer leads into the list's vector, so it must not be kept once items changes.
    return &adataObject->items[static_cast<std::size_t>(index)];
}

void GridInventoryPack::Fill(InventoryPackItem& cell, PackDetail& item) {
    cell.tableView = adataObject;
    cell.Load(item, _filling, adataObject ? adataObject->_sceneHandler.get() : nullptr);
}

void GridInventoryPack::UpdateCellViewsHolder(GridCellViewsHolder& holder) {
    // Set before the base update, because Fill is given only the cell and the item and takes the
    // index from here.
    _filling = holder.ItemIndex;
    StoreGrid::UpdateCellViewsHolder(holder);
    if (!adataObject || adataObject->isFatching) return;
    // With 100 packs and a distance of 2, filling index 98 or 99 asks for the next page. The cast
    // to int keeps the subtraction signed: one pack gives -1, not a huge unsigned number.
    if (holder.ItemIndex >= static_cast<int>(adataObject->items.size()) - PAGE_DISTANCE) adataObject->OnAPICall();
}

}  // namespace game
