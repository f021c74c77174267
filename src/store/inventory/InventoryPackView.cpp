/*
 * Loads the first page of the user's packs when the view starts and passes it to the list on
 * inventoryPackPanel, which fetches later pages itself. The reply is moved to the main thread
 * queue before the spinner or the view is touched.
 */
#include "src/store/inventory/InventoryPackView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/store/inventory/InventoryPackTableView.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/store/StoreAPI.h"

namespace game {

void InventoryPackView::Start() {
    MosvalBase::Start();
    AnalyticsManager::FirePage("INVENTORY", "");
    OnAPICall();
}

void InventoryPackView::OnAPICall() {
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    Spinner::Current().StartOnTop();
    // "0" and 100 match the starting timestamp and limit of InventoryPackTableView, so its later
    // requests use the same page size.
    StoreAPI(api).GetUserPacks("0", 100, [self = engine::Ref<InventoryPackView>(this)](bool ok, std::vector<PackDetail> list, int,
                                                                              bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, list = std::move(list), isTimeout]() mutable {
            Spinner::Current().Stop();
            if (self) self->OnFirstPage(ok, std::move(list), isTimeout);
        });
    });
}

void InventoryPackView::OnFirstPage(bool success, std::vector<PackDetail> list, bool isTimeout) {
    if (!success) {
        // Only a timeout offers a retry. After any other failure SetData is not called, so the
        // list and its empty notice stay as they were.
        if (isTimeout) ShowTimeoutAlert([self = engine::Ref<InventoryPackView>(this)] {
            if (self) self->OnAPICall();
        });
        return;
    }
    packs = std::move(list);
    auto* table = inventoryPackPanel ? inventoryPackPanel->GetComponent<InventoryPackTableView>() : nullptr;
    if (!table) return;
    const std::string last = packs.empty() ? "0" : packs.back().created_date_time;
    // The list receives a copy, so pages added or packs removed there do not change packs here.
    table->SetData(packs, NavigationServices::Current().GetSceneHandler(), last);
}

}  // namespace game
