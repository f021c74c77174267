/*
 * Connects a tab's grid, search field and viewport. Awake hooks the drag watcher and the text
 * field; the end of a drag then shows or hides the field and moves the viewport with it, while
 * typed text goes to the derived view's OnSearchText. The derived view puts its result in items
 * and calls ShowRows to switch the grid between those and the tab's own list.
 */
#include "src/collection/lists/CardTabView.h"

#include "src/collection/lists/CardViewPanel.h"
#include "src/collection/lists/GridExample.h"
#include "src/collection/lists/ListDragWatch.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void CardTabView::Awake() {
    if (GridExample* grid = tableView.get()) {
        grid->tabView = this;
        if (auto* watch = grid->gameObject().GetComponent<ListDragWatch>()) {
            watch->onBegin = [this](engine::Vector2 start) {
                isDragging = true;
                startPoint = start;
            };
            watch->onEnd = [this](engine::Vector2 start, engine::Vector2 end) { OnDragEnd(start, end); };
        }
    }
    if (searchInputField)
        _searchChanged = searchInputField->onValueChanged.Subscribe([this](std::string text) { OnSearchText(text); });
}

bool CardTabView::ReactsToDrag() const { return HasRows(); }

void CardTabView::OnDragEnd(engine::Vector2 start, engine::Vector2 end) {
    isDragging = false;
    endPoint = end;
    if (!ReactsToDrag()) return;
    // y grows upwards, so a pull down ends lower: 800 to 500 shows the field, 500 to 800 hides it.
    // Equal heights count as a pull down.
    UpdateSearchStatus(end.y <= start.y);
}

void CardTabView::UpdateSearchStatus(bool show) {
    if (searchInputField) searchInputField->gameObject().SetActive(show);
    if (!viewport) return;
    const engine::Vector2 at = show ? onSearchViewportPosition : onNoSearchViewportPosition;
    viewport->SetAnchoredPosition(at);
    viewport->SetSizeDelta(show ? onSearchViewportSize : onNoSearchViewportSize);
}

void CardTabView::ResetSearchAndViewPort() {
    keyword.clear();
    // Set without notice, since a normal change would reach OnSearchText and start a search while
    // the tab is being reset.
    if (searchInputField) searchInputField->SetTextWithoutNotify("");
    UpdateSearchStatus(false);
}

void CardTabView::ShowNames(const std::string& collectionName, const std::string& subCollectionName) {
    if (m_CollectionName) m_CollectionName->SetText(collectionName);
    if (m_SubCollectionName) m_SubCollectionName->SetText(subCollectionName);
}

void CardTabView::ShowNoData(bool show) {
    if (noDataObject) noDataObject->SetActive(show);
}

void CardTabView::ShowRows(bool search, bool toTop) {
    GridExample* grid = tableView.get();
    if (!grid) return;
    // Has to be set before Rebuild, so that the grid is filled from the right list. An inactive
    // grid only keeps the flag and is not rebuilt here.
    grid->isSearchOn = search;
    if (toTop && grid->scrollRect) grid->scrollRect->SetVerticalNormalizedPosition(1);
    if (grid->gameObject().activeInHierarchy()) grid->Rebuild(!toTop);
}

bool CardTabView::HasRows() const {
    const GridExample* grid = tableView.get();
    return grid && grid->GetItemsCount() > 0;
}

}  // namespace game
