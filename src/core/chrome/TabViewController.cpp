/*
 * Scrolls a strip of panels to the current tab. OnToggleAction starts LerpWithSpeed as a
 * coroutine, whose callback hides the panel shown before and remembers the new one. The target is
 * computed from currentTab, so that must be set before OnToggleAction runs.
 */
#include "src/core/chrome/TabViewController.h"

#include "src/core/navigation/NavigationServices.h"

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>

namespace game {

void TabViewController::Start() {
    BaseView::Start();
    SelectTab(currentTab);
}

void TabViewController::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[index]) return;
    if (!tabs[index]->isOn()) tabs[index]->SetIsOn(true);
}

void TabViewController::Initialize(int index) {
    currentTab = index;
    previousSelectedTabView = index >= 0 && index < static_cast<int>(tabViews.size()) ? tabViews[index] : nullptr;
}

void TabViewController::OnToggleAction(engine::GameObject& panel) {
    NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    const engine::Ref<engine::GameObject> chosen(&panel);
    // The strip moves left to reach later tabs: with a width of 1000, tab 2 gives a target of
    // -2000.
    engine::StartCoroutine(
        *this, LerpWithSpeed(LERP_SPEED, -static_cast<float>(tabViewWidth * currentTab), [this, chosen] {
            // The panel just chosen stays, also when it was the one shown before.
            if (previousSelectedTabView && previousSelectedTabView != chosen) previousSelectedTabView->SetActive(false);
            previousSelectedTabView = chosen;
        }));
}

engine::Task TabViewController::LerpWithSpeed(float speed, float x, std::function<void()> callback) {
    if (tabViewPanel) {
        // Easing by a fraction never quite lands, so the loop stops within ARRIVED_DISTANCE. The
        // strip is checked on each pass because it may go away between frames.
        while (tabViewPanel && std::fabs(tabViewPanel->transform().anchoredPosition().x - x) > ARRIVED_DISTANCE) {
            auto& strip = tabViewPanel->transform();
            const engine::Vector2 at = strip.anchoredPosition();
            // At 60 frames a second and speed 8 the step is about 0.13 of the distance left, so
            // the strip slows as it nears x.
            const float step = engine::World::Current().clock().deltaTime * speed;
            strip.SetAnchoredPosition({engine::math::Lerp(at.x, x, step), at.y});
            co_await engine::NextFrame{};
        }
        if (tabViewPanel) {
            // Reads currentTab again instead of using x: if the tab changed during the scroll, the
            // strip ends on the newer one.
            auto& strip = tabViewPanel->transform();
            strip.SetAnchoredPosition({-static_cast<float>(currentTab * tabViewWidth), strip.anchoredPosition().y});
        }
    }
    if (callback) callback();
}

}  // namespace game
