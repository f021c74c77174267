/*
 * Loads the store's deals in one request, keeps them in items and shows them through the grid. The
 * reply is passed to the main-thread queue, where OnDeals stores the list with SetData and redraws
 * it with Reload. The table reads the panel's items through adataObject, so a change to the list
 * shows only after a Reload. After a timeout the user is offered a retry, which runs CallAPI
 * again.
 */
#include "src/store/deals/StoreDealsScrollView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/AlertViewController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/core/navigation/TimeoutAlert.h"
#include "src/core/navigation/UIManager.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/store/deals/DealTexts.h"
#include "src/store/StoreAPI.h"

#include <algorithm>

namespace game {

int GridStoreDealsTable::ItemCount() const { return adataObject ? static_cast<int>(adataObject->items.size()) : 0; }

// The pointer leads into the items vector, so it must not be kept across a SetData or Refresh.
StoreDealData* GridStoreDealsTable::ItemAt(int index) {
    if (!adataObject || index < 0 || index >= static_cast<int>(adataObject->items.size())) return nullptr;
    return &adataObject->items[static_cast<std::size_t>(index)];
}

void GridStoreDealsTable::Fill(StoreDealItem& cell, StoreDealData& item) {
    cell.Load(item, adataObject ? adataObject->_drivenFrom : "");
}

StoreDealsScrollView* StoreDealsScrollView::Holding(const engine::GameObject& cell) {
    for (engine::GameObject* up = cell.parent(); up; up = up->parent())
        if (auto* panel = up->GetComponent<StoreDealsScrollView>()) return panel;
    return nullptr;
}

void StoreDealsScrollView::Start() { CallAPI(); }

void StoreDealsScrollView::CallAPI() {
    APIHandler* api = GameServices::Current().api();
    // Without the API the deals already held stay, and the notice appears only if there are none.
    if (!api) return ShowNoDeals(items.empty());
    SceneHandler* handler = NavigationServices::Current().GetSceneHandler();
    if (handler && handler->topCanvas)
        Spinner::Current().Start(*handler->topCanvas);
    StoreAPI(api).GetStoreDealsData(LIMIT, [self = engine::Ref<StoreDealsScrollView>(this)](bool ok, std::vector<StoreDealData> deals,
                                                                                  bool isTimeout) {
        MainThreadQueue::Enqueue([self, ok, deals = std::move(deals), isTimeout]() mutable {
            // Stopped before the panel is tested, so the spinner ends even if the panel went away
            // during the request.
            Spinner::Current().Stop();
            if (self) self->OnDeals(ok, std::move(deals), isTimeout);
        });
    });
}

void StoreDealsScrollView::OnDeals(bool ok, std::vector<StoreDealData> deals, bool isTimeout) {
    if (ok) {
        SetData(std::move(deals), _drivenFrom);
        Reload();
        return;
    }
    // A failed load leaves the old deals in place.
    ShowNoDeals(items.empty());
    if (!isTimeout) return;  // a refused list has shown the reply's alert
    ShowTimeoutAlert([self = engine::Ref<StoreDealsScrollView>(this)] {
        if (self) self->CallAPI();
    });
}

void StoreDealsScrollView::SetData(std::vector<StoreDealData> dealsList, const std::string& drivenFrom) {
    items = std::move(dealsList);
    _drivenFrom = drivenFrom;
    ShowNoDeals(items.empty());
}

void StoreDealsScrollView::Refresh(const StoreDealData& deal) {
    // Deals are matched by _id; an unknown one changes nothing and skips the redraw.
    const auto it = std::find_if(items.begin(), items.end(), [&](const StoreDealData& d) { return d._id == deal._id; });
    if (it == items.end()) return;
    items.erase(it);
    Reload();
}

void StoreDealsScrollView::Reload() {
    if (dealTableView) {
        dealTableView->udapteData();
        dealTableView->Refresh(false, false);
    }
    ShowNoDeals(items.empty());
}

// Keeps the side in the deal and not only in the cell, so Fill passes it on when a cell is loaded
// again. It does not redraw.
void StoreDealsScrollView::SetFlipped(const std::string& dealId, bool flipped) {
    for (StoreDealData& deal : items)
        if (deal._id == dealId) deal.isFlipped = flipped;
}

void StoreDealsScrollView::ShowNoDeals(bool empty) {
    if (!wipText) return;
    wipText->gameObject().SetActive(empty);
    if (empty) wipText->SetText(DealTexts::NO_ACTIVE_DEALS);
}

}  // namespace game
