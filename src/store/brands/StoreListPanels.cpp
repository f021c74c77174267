/*
 * Feeds lists to the store's scroll views. Each view stores its items first and only then has its
 * grid update, and a notice replaces the content when the list is empty. The box and VIP views
 * also clear their siblings before filling the grid.
 */
#include "src/store/brands/StoreListPanels.h"

#include "src/base/TextCase.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/SceneController.h"
#include "src/store/coins/CoinBundleTexts.h"
#include "src/core/navigation/SceneHandler.h"
#include "src/store/brands/BrandItemsSelection.h"
#include "src/store/cells/StoreGrids.h"

#include "engine/core/World.h"

namespace game {

namespace {

// A list with items only hides the text; its old message stays in place unseen.
void ShowEmpty(const engine::Ref<engine::Text>& text, bool empty, const std::string& message) {
    if (!text) return;
    text->gameObject().SetActive(empty);
    if (empty) text->SetText(message);
}

}  // namespace

// Outside the store scene the siblings stay. Inside it every other child of the parent is
// destroyed, whatever it is, so nothing that must last may share that parent.
void KeepOnlyNewestPanel(engine::GameObject& panel) {
    SceneController* scenes = NavigationServices::Current().sceneController();
    engine::GameObject* parent = panel.parent();
    if (!scenes || scenes->CurrentScene != SceneType::StoreScene || !parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject& child = parent->GetChild(i);
        if (&child != &panel) engine::Destroy(child);
    }
}

void StoreBrandScrollView::SetData(std::optional<std::vector<BrandDetail>> brandList, const std::string& drivenFrom,
                                   SceneHandler* handler, StoreItemType type) {
    if (handler) _sceneHandler = handler;
    if (brandList) items = std::move(*brandList);
    if (!drivenFrom.empty()) _drivenFrom = drivenFrom;
    _type = type;
    // Moving the list out leaves the optional engaged, so brandList still tells whether a list was
    // given, while items holds its content. A call without a list hides the notice even if items
    // is empty.
    if (brandList && items.empty()) {
        SetNoDataText(type);
    } else if (noDataText) {
        noDataText->gameObject().SetActive(false);
    }
    // The carousel gets its own copy, which it uses to recognise the first and last brand, so it
    // has to be renewed with each call.
    if (auto* carousel = GetComponentInChildren<BrandItemsSelection>(true)) carousel->items = items;
    RefreshGrid();
}

// Packs and VIP share the default wording, shown in capitals.
void StoreBrandScrollView::SetNoDataText(StoreItemType type) {
    const char* text = "Packs\nare not available";
    if (type == StoreItemType::Coins) text = "Coin Packs\nare not available";
    if (type == StoreItemType::Boxes) text = "No boxes available";
    ShowEmpty(noDataText, true, ToUpper(text));
}

void StoreBrandScrollView::RefreshGrid() {
    if (grid) grid->updateData();
}

// Unlike the brand carousel, this replaces everything: a null handler or an empty drivenFrom
// overwrites the earlier value.
void StoreBoxScrollView::SetData(std::vector<BoxData> list, std::string drivenFrom, SceneHandler* handler) {
    items = std::move(list);
    _drivenFrom = std::move(drivenFrom);
    _sceneHandler = handler;
    ShowEmpty(wipText, items.empty(), ToUpper(NO_DATA_TEXT));
    KeepOnlyNewestPanel(gameObject());
    if (grid) {
        grid->updateData();
        grid->Refresh(false, false);
    }
}

void StoreVIPScrollView::SetData(std::vector<VIPData> list, std::string drivenFrom, SceneHandler* handler) {
    items = std::move(list);
    _drivenFrom = std::move(drivenFrom);
    _sceneHandler = handler;
    ShowEmpty(wipText, items.empty(), NO_DATA_TEXT);  // as written
    KeepOnlyNewestPanel(gameObject());
    if (grid) {
        grid->updateData();
        grid->Refresh(false, false);
    }
}

}  // namespace game
