/*
 * Connects the store's grids to their panels. For the pack, VIP, box and coin lists, StoreGrid
 * asks for a count and an item and then has Fill hand that item to the cell, together with where
 * the panel was opened from and its scene handler. The brand carousel does without that base and
 * lays out its row itself in Refresh.
 */
#include "src/store/cells/StoreGrids.h"

#include "src/core/navigation/SceneHandler.h"

#include "engine/core/Instantiate.h"

namespace game {

namespace {

// Gives null for an index out of range, which makes StoreGrid skip the cell. The pointer leads
// into the panel's own vector and goes stale once that list is replaced.
template <typename T>
T* At(std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

int GridStorePack::ItemCount() const { return adataObject ? static_cast<int>(adataObject->packs.size()) : 0; }
PackDetail* GridStorePack::ItemAt(int index) { return adataObject ? At(adataObject->packs, index) : nullptr; }
void GridStorePack::Fill(StorePackItem& cell, PackDetail& item) {
    const engine::Ref<StorePackScrollView> panel = adataObject;
    // Used without a check, so adataObject has to be set before a cell is filled. The callback
    // keeps its own reference and tests it, since the cell may call it after the panel is gone.
    cell.SetData(item, panel->drivenFrom, panel->sceneHandler.get(), [panel] {
        if (panel) panel->OnCloseButtonAction();
    });
}

int GridStoreVip::ItemCount() const { return adataObject ? static_cast<int>(adataObject->items.size()) : 0; }
VIPData* GridStoreVip::ItemAt(int index) { return adataObject ? At(adataObject->items, index) : nullptr; }
void GridStoreVip::Fill(StoreVIPItem& cell, VIPData& item) {
    // Passes null where the pack grid passes the function that closes its panel.
    cell.SetData(item, adataObject->_drivenFrom, adataObject->_sceneHandler.get(), nullptr);
}

int GridStoreBox::ItemCount() const { return adataObject ? static_cast<int>(adataObject->items.size()) : 0; }
BoxData* GridStoreBox::ItemAt(int index) { return adataObject ? At(adataObject->items, index) : nullptr; }
void GridStoreBox::Fill(StoreBoxItem& cell, BoxData& item) {
    cell.SetData(item, adataObject->_drivenFrom, adataObject->_sceneHandler.get());
}

int GridStoreCoins::ItemCount() const { return adataObject ? static_cast<int>(adataObject->bundles.size()) : 0; }
CoinsBundle* GridStoreCoins::ItemAt(int index) { return adataObject ? At(adataObject->bundles, index) : nullptr; }
void GridStoreCoins::Fill(StoreCoinsItem& cell, CoinsBundle& item) {
    cell.SetData(item, adataObject->drivenFrom, adataObject->sceneHandler.get());
}

void GridStoreBrand::updateData() {
    // Set here too because Refresh returns early without a panel; the count then becomes 0.
    _count = adataObject ? static_cast<int>(adataObject->items.size()) : 0;
    Refresh(false, false);
}

void GridStoreBrand::Refresh(bool, bool keepVelocity) {
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content || !cellPrefab || !adataObject) return;
    engine::GameObject& row = content->gameObject();
    // Cells are reused and added to, never removed: surplus ones are just deactivated below.
    _count = static_cast<int>(adataObject->items.size());
    while (row.childCount() < _count) engine::Instantiate(*cellPrefab, &row).SetName("BrandItem(Clone)");
    const float view = scroll->viewport ? scroll->viewport->rect().width : content->rect().width;
    // Room that lets the end cells reach the centre. With a view of 1000 and cells of 360, lead is
    // 320 and the first centre lies at 320 + 180 = 500, mid-view.
    const float lead = (view - cellWidth) / 2;
    for (int i = 0; i < row.childCount(); ++i) {
        engine::GameObject& cell = row.GetChild(i);
        const bool used = i < _count;
        cell.SetActive(used);
        if (!used) continue;
        cell.transform().SetAnchoredPosition({lead + cellWidth * (static_cast<float>(i) + 0.5f), 0});
        if (auto* item = cell.GetComponent<BrandItem>())
            item->SetData(adataObject->items[static_cast<std::size_t>(i)], adataObject->_drivenFrom,
                          adataObject->_sceneHandler.get(), adataObject->_type);
    }
    const engine::Vector2 size = content->sizeDelta();
    // Lead counts at both ends: three such brands give 640 + 1080 = 1720, and the last centre at
    // 1220 is again 500 from the edge.
    content->SetSizeDelta({2 * lead + cellWidth * static_cast<float>(_count), size.y});
    if (!keepVelocity) scroll->StopMovement();
}

}  // namespace game
