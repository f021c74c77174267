#pragma once

#include "src/core/navigation/BaseView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <vector>

namespace game {

// A strip of panels side by side, scrolled by easing to the chosen tab's panel.
class TabViewController : public BaseView {
public:
    static constexpr float LERP_SPEED = 8;
    static constexpr float ARRIVED_DISTANCE = 2;

    // Switches on the toggle at index when it is off.
    void SelectTab(int index);
    // The tab the strip starts on.
    void Initialize(int index);
    // A toggle's panel was chosen: the strip eases to the current tab, then the panel shown
    // before is hidden.
    void OnToggleAction(engine::GameObject& panel);
    // Eases the strip's anchored x towards x at speed per second, snaps it onto the current
    // tab and runs the callback.
    engine::Task LerpWithSpeed(float speed, float x, std::function<void()> callback);

    // Set by the template.
    engine::Ref<engine::GameObject> tabViewPanel;
    int tabViewWidth = 0;
    std::vector<engine::Ref<engine::Toggle>> tabs;
    std::vector<engine::Ref<engine::GameObject>> tabViews;
    int currentTab = 0;
    engine::Ref<engine::GameObject> previousSelectedTabView;

protected:
    void Start() override;
};

}  // namespace game
