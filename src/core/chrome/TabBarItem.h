#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

namespace game {

class TabBarController;

// One tab of a TabBarController: its toggle and the panel it shows.
class TabBarItem : public engine::Behaviour {
public:
    // Listens to the toggle and to the controller's selections.
    void Initizalize(int tabId, TabBarController& controller);
    // The toggle's change event: a toggle switched on selects its tab unless it is current.
    void eventHandler(bool state);
    // The selected item locks its toggle and shows its panel; the others switch off and hide.
    void HandleOnTabSelected(int tabNumber);

    engine::Ref<engine::GameObject> tabPanelObject;  // may be absent
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<TabBarController> tabController;
    int tabId = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _toggleChanged;
    engine::Subscription _tabSelected;
};

}  // namespace game
