/*
 * Answers what the groups above an object add up to, by walking from the object to the root on
 * every query. ForEachGroup does the walk and the three static queries differ only in their
 * visitor. Setters that affect hit testing mark raycasts dirty, but only on a real change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiVersion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Visits the groups that govern go, nearest first; the visitor returns false to stop.
template <typename F>
void ForEachGroup(const GameObject& go, F&& visit) {
    for (const GameObject* node = &go; node; node = node->parent()) {
        bool ignoreParents = false;
        for (auto* group : node->GetComponents<CanvasGroup>()) {
            if (!visit(*group)) return;
            // The flag is only acted on after the loop, so the other groups on the same object
            // still count.
            ignoreParents = ignoreParents || group->ignoreParentGroups();
        }
        if (ignoreParents) return;
    }
}

}  // namespace

// A copy or a removal can change what blocks the pointer.
CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Component(other), _alpha(other._alpha), _interactable(other._interactable),
      _blocksRaycasts(other._blocksRaycasts), _ignoreParentGroups(other._ignoreParentGroups) {
    detail::MarkRaycastDirty();
}

CanvasGroup::~CanvasGroup() { detail::MarkRaycastDirty(); }

void CanvasGroup::SetAlpha(float alpha) {
    // NaN needs its own case because clamp would let it through; it becomes fully transparent.
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (_blocksRaycasts == on) return;
    _blocksRaycasts = on;
    detail::MarkRaycastDirty();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (_ignoreParentGroups == on) return;
    _ignoreParentGroups = on;
    detail::MarkRaycastDirty();
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float alpha = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // A group at 0.5 inside another at 0.5 gives 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        // Overwriting works as an AND: the walk stops at the first false, so a later true cannot
        // replace it.
        on = g.interactable();
        return on;
    });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        on = g.blocksRaycasts();
        return on;
    });
    return on;
}

}  // namespace engine
