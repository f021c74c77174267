/*
 * Keeps the current tab number and tells the items of a change through onTabSelected. A toggle
 * switched on reaches its item's eventHandler, which raises the event; the controller's own
 * listener records the number, then the items update their toggles and panels.
 */
#include "src/core/chrome/TabBarController.h"

#include "src/core/chrome/TabBarItem.h"
#include "src/core/navigation/NavigationServices.h"

namespace game {

void TabBarController::Start() { Initialize(); }

void TabBarController::Initialize() {
    if (isInitizalized) return;
    isInitizalized = true;
    // First, so that the items already see the new number as current.
    onTabSelected.Add([this](int tabNumber) { currentTabNumber = tabNumber; });
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->Initizalize(static_cast<int>(i), *this);
    if (!canStartOnInit || defaultTabNumber < 0 || defaultTabNumber >= static_cast<int>(tabs.size())) return;
    // Only the toggle is switched: its change event, which the item subscribed to in the loop
    // above, does the selecting.
    if (const auto& item = tabs[static_cast<std::size_t>(defaultTabNumber)]; item && item->toggle)
        item->toggle->SetIsOn(true);
}

void TabBarController::SelectTab(int num) {
    NavigationServices::Current().PlaySound(ESoundEffect::tab_tap);
    if (num < 0 || num >= static_cast<int>(tabs.size())) return;
    // Comes before num is recorded, because the first call may select the default tab and would
    // overwrite num.
    Initialize();
    currentTabNumber = num;
    if (const auto& item = tabs[static_cast<std::size_t>(num)]) item->eventHandler(true);
}

void TabBarController::TabsSetActive() {
    for (const auto& item : tabs)
        if (item) item->HandleOnTabSelected(currentTabNumber);
}

void TabBarController::OnDestroy() { onTabSelected.Clear(); }

}  // namespace game
