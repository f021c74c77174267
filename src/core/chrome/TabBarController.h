#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace game {

class TabBarItem;

// Toggles that each show one panel and lock their own toggle while selected.
class TabBarController : public engine::Behaviour {
public:
    // Once: the items listen, and with canStartOnInit the default tab's toggle switches on.
    void Initialize();
    // Records num as the current tab (tab_tap); a number outside the list is ignored.
    void SelectTab(int num);
    // Shows the current tab's panel and toggle state.
    void TabsSetActive();
    int CurrentTabNumber() const { return currentTabNumber; }

    // Set by the template.
    std::vector<engine::Ref<TabBarItem>> tabs;
    bool canStartOnInit = true;
    int defaultTabNumber = 0;

    int currentTabNumber = -1;
    engine::Event<int> onTabSelected;
    bool isInitizalized = false;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
