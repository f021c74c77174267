#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

// Toggles that slide their panels in: the chosen panel comes in from the right and bounces,
// the one before slides out to the left.
class TabBarAnimationHandler : public engine::Behaviour {
public:
    static constexpr float OFFSCREEN_X = 1536;
    static constexpr const char* BOUNCE_TRIGGER = "Bounce";

    // Bound to the toggles' change events: acts only for a toggle switched on whose tab is
    // not the current one.
    // The first tab on, as a fresh screen shows it.
    void ResetToFirstTab();
    void SelectTab(int index);

    // Set by the template: the toggles and their panels, in the same order.
    std::vector<engine::Ref<engine::Toggle>> tabs;
    std::vector<engine::Ref<engine::GameObject>> tabViews;
    int currentTab = -1;
    engine::Ref<engine::GameObject> previousView;
    // Told after every selection.
    std::function<void(int)> tabAction;

protected:
    void Start() override;

private:
    // The panel's animation state machine, else its first child's; null when neither has one.
    static engine::Animator* PanelAnimator(engine::GameObject& panel);
};

}  // namespace game
