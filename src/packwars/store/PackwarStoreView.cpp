/*
 * Runs the store sub-screen: its two tabs, the badge of owned packs, and the two grids that fetch
 * packs and build a cell for each. Both grids wait a second, ask the API for their list, bring the
 * answer to the main thread and fill themselves only if they still exist and the call succeeded.
 * The store grid does this from Start, while the inventory empties itself and asks again at each
 * enable.
 */
#include "src/packwars/store/PackwarStoreView.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/packwars/PackWarsAPI.h"
#include "src/packwars/PackwarsViewController.h"
#include "src/packwars/store/InventoryPackItemPW.h"
#include "src/packwars/store/StorePackItemPW.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"

namespace game {

void PackwarStoreView::OnBuyTapAction() {
    if (battle) battle->SetActive(true);
    gameObject().SetActive(false);
}

void PackwarStoreView::SelectTab(int index) {
    // An index outside the tabs or the tab already shown is ignored, without the tap sound.
    if (index < 0 || index >= static_cast<int>(tabViews.size()) || index == currentTab) return;
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    SwitchTab(index);
}

// Unlike SelectTab this does not skip the current tab, because Start uses it to bring the views in
// line with currentTab.
void PackwarStoreView::SwitchTab(int index) {
    currentTab = index;
    for (std::size_t i = 0; i < tabViews.size(); ++i) {
        if (tabViews[i]) tabViews[i]->SetActive(static_cast<int>(i) == index);
    }
}

void PackwarStoreView::SetBadge(int count) {
    if (badge) badge->SetActive(count > 0);
    // At 0 the badge is hidden, so its old text can stay.
    if (badgeText && count > 0) badgeText->SetText(std::to_string(count));
}

void PackwarStoreView::OnEnable() {
    const auto& scene = PackwarsViewController::instance;
    // The scene's count serves until the inventory's first answer sets the badge from the real
    // list.
    SetBadge(scene ? scene->battlePackCount : 0);
}

void PackwarStoreView::OnDisable() {
    if (badge) badge->SetActive(false);
}

void PackWarStore::Start() {
    AnalyticsManager::FirePage("PackBattle_PackStore", "");
    AnalyticsManager::FireActivity("PackBattle_Store");
    engine::Invoke(*this, "ListingPackWarInStore", 1, [this] {
        PackWarsAPI(GameServices::Current().api())
            .ListingPackWarInStore("false", [self = engine::Ref(this)](bool ok, std::int64_t serverTime, std::vector<PackDetail> packs) {
                MainThreadQueue::Enqueue([self, ok, serverTime, packs] {
                    if (self && ok) self->Fill(packs, serverTime);
                });
            });
    });
}

void PackWarStore::Fill(const std::vector<PackDetail>& packs, std::int64_t serverTime) {
    if (!content) return;
    for (const PackDetail& pack : packs) {
        engine::GameObject* cell = engine::Resources::Instantiate(PackwarStoreView::STORE_CELL_PATH, content.get());
        // A cell that could not be made, or has no StorePackItemPW, is passed over and the rest
        // still load. The server time lets each cell work out its free-pack countdown.
        if (auto* item = cell ? cell->GetComponent<StorePackItemPW>() : nullptr)
            item->SetData(pack, drivenFrom, static_cast<double>(serverTime));
    }
}

void PackWarInventory::OnEnable() {
    AnalyticsManager::FirePage("PackBattle_Inventory", "");
    Clear();
    engine::Invoke(*this, "ListingPackWarInInventory", 1, [this] {
        PackWarsAPI(GameServices::Current().api())
            .ListingPackWarInInventory("0", "100", [self = engine::Ref(this)](bool ok, std::vector<PackDetail> packs, int) {
                MainThreadQueue::Enqueue([self, ok, packs] {
                    if (self && ok) self->Fill(packs);
                });
            });
    });
}

void PackWarInventory::OnDisable() {
    // Stops a fetch still waiting out its second; the name must match the one given to Invoke.
    engine::CancelInvoke(*this, "ListingPackWarInInventory");
    Clear();
}

void PackWarInventory::Fill(const std::vector<PackDetail>& packs) {
    // The empty state shows only when this answer brings nothing and no packs are held from
    // before.
    if (emptyState) emptyState->SetActive(packs.empty() && _held == 0);
    if (packs.empty()) return;
    // Must run before the loop raises _held, which would make this test fail. A first answer of 3
    // packs sets the badge to 3.
    if (_held == 0 && owner) owner->SetBadge(static_cast<int>(packs.size()));
    for (const PackDetail& pack : packs) {
        engine::GameObject* cell = content ? engine::Resources::Instantiate(PackwarStoreView::INVENTORY_CELL_PATH, content.get()) : nullptr;
        // _held is also the cell's position, so the first pack gets 0 and numbering goes on from
        // the packs already counted.
        if (auto* item = cell ? cell->GetComponent<InventoryPackItemPW>() : nullptr) item->Load(pack, _held);
        ++_held;
    }
}

void PackWarInventory::Clear() {
    // Reset even without content, so that the next fill counts as the first.
    _held = 0;
    if (!content) return;
    for (const auto& child : content->children()) engine::Destroy(*child);
}

}  // namespace game
