/*
 * Slides panels in and out as toggles are switched on. Start parks the panels after the first at
 * OFFSCREEN_X; SelectTab then brings the chosen one to x 0 and sends the one before to the
 * negative side. currentTab and previousView carry the state from one selection to the next.
 */
#include "src/core/chrome/TabBarAnimationHandler.h"

#include "src/core/navigation/NavigationServices.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"

namespace game {

namespace {
constexpr float PARK_SECONDS = 0.1f;
constexpr float SLIDE_IN_SECONDS = 0.4f;
constexpr float SLIDE_OUT_SECONDS = 0.1f;

void SlideTo(engine::GameObject& panel, float x, float seconds) {
    auto& rt = panel.transform();
    engine::Tweens::MoveAnchored(rt, {x, rt.anchoredPosition().y}, seconds);
}
}  // namespace

void TabBarAnimationHandler::Start() {
    for (std::size_t i = 1; i < tabViews.size(); ++i)
        if (tabViews[i]) SlideTo(*tabViews[i], OFFSCREEN_X, PARK_SECONDS);
    for (const auto& panel : tabViews)
        if (panel)
            if (engine::Animator* animator = PanelAnimator(*panel)) animator->SetEnabled(true);
}

void TabBarAnimationHandler::ResetToFirstTab() {
    if (!tabs.empty() && tabs.front()) tabs.front()->SetIsOn(true);
    // Called directly too, so the panel follows even if the toggle was already on; when SetIsOn
    // has already led here, the currentTab check ends this second call.
    SelectTab(0);
}

void TabBarAnimationHandler::SelectTab(int index) {
    // A toggle that switches off is dropped here, so changing tabs counts as one selection.
    if (index < 0 || index >= static_cast<int>(tabs.size()) || !tabs[index] || !tabs[index]->isOn()) return;
    if (index == currentTab) return;
    // currentTab is -1 until the first selection, which therefore makes no sound.
    if (currentTab != -1) NavigationServices::Current().PlaySound(ESoundEffect::generic_tap);
    for (const auto& panel : tabViews)
        if (panel) panel->SetActive(false);
    if (index < static_cast<int>(tabViews.size()) && tabViews[index]) {
        engine::GameObject& panel = *tabViews[index];
        panel.SetActive(true);
        // The panel may be gone when the tween completes, so the callback holds a Ref and checks
        // it.
        const engine::Ref<engine::GameObject> shown(&panel);
        auto& rt = panel.transform();
        engine::Tweens::MoveAnchored(rt, {0, rt.anchoredPosition().y}, SLIDE_IN_SECONDS).OnComplete([shown] {
            if (!shown) return;
            if (engine::Animator* animator = PanelAnimator(*shown)) animator->SetTrigger(BOUNCE_TRIGGER);
        });
        if (previousView) SlideTo(*previousView, -OFFSCREEN_X, SLIDE_OUT_SECONDS);
        previousView = &panel;
    }
    currentTab = index;
    if (tabAction) tabAction(index);
}

engine::Animator* TabBarAnimationHandler::PanelAnimator(engine::GameObject& panel) {
    if (auto* animator = panel.GetComponent<engine::Animator>()) return animator;
    if (panel.childCount() == 0) return nullptr;
    return panel.GetChild(0).GetComponent<engine::Animator>();
}

}  // namespace game
