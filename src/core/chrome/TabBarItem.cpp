/*
 * Ties one toggle and its panel to a controller. Switching the toggle on raises the controller's
 * onTabSelected, and the items answer by comparing the number with their own tabId.
 */
#include "src/core/chrome/TabBarItem.h"

#include "src/core/chrome/TabBarController.h"

namespace game {

void TabBarItem::Awake() {
    if (!toggle) toggle = GetComponent<engine::Toggle>();
}

void TabBarItem::Initizalize(int id, TabBarController& controller) {
    tabId = id;
    tabController = &controller;
    if (toggle) _toggleChanged = toggle->onValueChanged.Subscribe([this](bool state) { eventHandler(state); });
    _tabSelected = controller.onTabSelected.Subscribe([this](int tabNumber) { HandleOnTabSelected(tabNumber); });
}

void TabBarItem::eventHandler(bool state) {
    if (!state || !tabController) return;
    if (tabController->currentTabNumber != tabId) tabController->onTabSelected.Raise(tabId);
}

void TabBarItem::HandleOnTabSelected(int tabNumber) {
    const bool selected = tabNumber == tabId;
    if (toggle) {
        // If this raises the change event, eventHandler returns at once on false, so no new
        // selection starts.
        if (!selected) toggle->SetIsOn(false);
        // The selected toggle is locked so that a second tap cannot switch it off and leave no tab
        // on.
        toggle->SetInteractable(!selected);
    }
    if (tabPanelObject) tabPanelObject->SetActive(selected);
}

void TabBarItem::OnDestroy() {
    _toggleChanged.Release();
    _tabSelected.Release();
}

}  // namespace game
