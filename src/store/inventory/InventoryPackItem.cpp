/*
 * Shows one owned pack and opens it on the server when OPEN is tapped. Load fills the cell,
 * TapAction sends the request, and the reply goes through the main-thread queue to OnOpened. On
 * success that updates the local counters and starts InventoryPackReveal, which is given a
 * callback to take the pack off the list. OPEN is disabled from the tap until a failed reply or
 * the next Load.
 */
#include "src/store/inventory/InventoryPackItem.h"
#include "src/base/FeatureRegistry.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/seams/CardViews.h"
#include "src/core/services/Spinner.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/DataHandler.h"
#include "src/core/GameServices.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/net/APIHandler.h"
#include "src/store/inventory/InventoryPackReveal.h"
#include "src/store/inventory/InventoryPackTableView.h"
#include "src/store/reveal/StorePackAnimationHandler.h"
#include "src/core/packs/PacksAPI.h"

namespace game {

namespace {

engine::GameObject* TopCanvas() {
    SceneHandler* scene = NavigationServices::Current().GetSceneHandler();
    return scene && scene->topCanvas ? scene->topCanvas.get() : nullptr;
}

}  // namespace

void InventoryPackItem::Awake() {
    TableViewCell::Awake();
    // Each copy of the cell subscribes for itself; the subscription sits in a NotCopied field so
    // that it stays with the cell that made it.
    if (openButton) _open.value = openButton->onClick.Subscribe([this] { TapAction(); });
}

void InventoryPackItem::Load(const PackDetail& item, int index, SceneHandler* handler) {
    // A cell whose pack was opened still has its button disabled, so loading the next pack enables
    // it.
    if (openButton) openButton->SetInteractable(true);
    Item = item;
    pack_ids = {item.pack_id};
    Index = index;
    _sceneHandler = handler;
    // Index counts from 0, the label from 1.
    if (indexCountText) indexCountText->SetText(std::to_string(index + 1));
    if (packName) packName->SetText(item.pack_name);
    if (description) description->SetText(item.pack_description);
}

void InventoryPackItem::TapAction() {
    // While a reveal is in the scene, taps on other packs are ignored.
    if (engine::GameObject::FindObjectOfType<StorePackAnimationHandler>()) return;
    APIHandler* api = GameServices::Current().api();
    if (!api) return;
    if (openButton) openButton->SetInteractable(false);
    GameServices::Current().PlaySound(ESoundEffect::generic_tap);
    if (engine::GameObject* canvas = TopCanvas(); canvas) Spinner::Current().Start(*canvas);
    // One tap opens one pack: a longer id list is cut down to the cell's own.
    if (pack_ids.size() > 1) pack_ids = {Item.pack_id};
    PacksAPI(api).UpdatePackStatusForPackId(Item.is_fotl, pack_ids, Item,
                                   [self = engine::Ref<InventoryPackItem>(this)](bool ok, std::vector<Card> cards) {
                                       MainThreadQueue::Enqueue([self, ok, cards = std::move(cards)]() mutable {
                                           if (self) return self->OnOpened(ok, std::move(cards));
                                           Spinner::Current().Stop();
                                       });
                                   });
}

void InventoryPackItem::OnOpened(bool success, std::vector<Card> cards) {
    Spinner::Current().Stop();
    if (!success) {
        // The pack stays in the list and may be opened again.
        if (openButton) openButton->SetInteractable(true);
        return;
    }
    // Counted before the canvas is looked up, because the pack is open on the server even if no
    // reveal can be shown.
    if (DataHandler* data = GameServices::Current().data()) {
        data->AddLocalUserScore(CommonRewardType::Cards, static_cast<int>(cards.size()), "Inventory", false);
        data->AddLocalUserScore(CommonRewardType::Pack, 1, "Inventory", false);
    }
    engine::GameObject* canvas = TopCanvas();
    if (!canvas) return;
    // The removal callback runs later, when the cell may be gone or hold another pack, so it gets
    // its own copies and not this.
    const engine::Ref<InventoryPackTableView> list = tableView;
    const PackDetail opened = Item;
    InventoryPackReveal::Start(std::move(cards), Item, *canvas,
                               [list, opened] {
                                   if (list) list->RemovePack(opened);
                               },
                               nullptr);
    if (OpenAlbum* album = Offered<OpenAlbum>()) album->OwnedPackOpened();
}

}  // namespace game
