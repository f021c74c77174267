/*
 * Moves a rectangle between named placements by passing the anchors and offset of a position to
 * the LayoutAnchor, either at once or as a tween. The template's list enters the name map in
 * Awake, and Start snaps to the first list entry unless a position was set before. The last tween
 * is kept in _transition so that the next move can stop it before starting its own.
 */
#include "src/ui/Panel.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <cstdio>

namespace game {

Panel::Panel(const Panel& other) : engine::Behaviour(other), anchor(other.anchor), _transition(other._transition) {
    std::map<const Position*, PositionRef> copies;
    // Maps each source position to a single copy, so an object found in the list, the map and the
    // current position is still one shared object in the new panel. With separate copies, an
    // offset changed through the map would not reach the current position.
    const auto copyOf = [&copies](const PositionRef& p) -> PositionRef {
        if (!p) return nullptr;
        auto& copy = copies[p.get()];
        if (!copy) copy = std::make_shared<Position>(*p);
        return copy;
    };
    for (const auto& p : other.positionList) positionList.push_back(copyOf(p));
    for (const auto& [name, p] : other.positionMap) positionMap[name] = copyOf(p);
    _currentPosition = copyOf(other._currentPosition);
}

void Panel::Awake() {
    anchor = engine::Ref<LayoutAnchor>(GetComponent<LayoutAnchor>());
    // Last to first, so that of two positions of one name the earlier one stays.
    for (auto it = positionList.rbegin(); it != positionList.rend(); ++it)
        if (*it) positionMap[(*it)->name] = *it;
}

void Panel::Start() {
    if (!_currentPosition && !positionList.empty()) SetPosition(positionList.front(), false);
}

void Panel::AddPosition(const PositionRef& p) {
    if (p) positionMap[p->name] = p;
}

void Panel::RemovePosition(const PositionRef& p) {
    if (p) positionMap.erase(p->name);
}

Panel::PositionRef Panel::Item(const std::string& name) const {
    auto it = positionMap.find(name);
    return it == positionMap.end() ? nullptr : it->second;
}

Tweener* Panel::SetPosition(const std::string& positionName, bool animated) {
    return SetPosition(Item(positionName), animated);
}

Tweener* Panel::SetPosition(const PositionRef& p, bool animated) {
    _currentPosition = p;
    if (!p) return nullptr;
    // A paused move counts too: it would resume on activation and drag the rectangle away.
    if (auto* previous = _transition.get(); previous && previous->playState() != EasingControl::PlayState::Stopped) {
        previous->Stop();
        // A stopped move never completes, so it would never remove itself.
        if (previous->destroyOnComplete) engine::Destroy(*previous);
    }
    // Cleared ahead of the returns below, so Transition() gives null after a snap or when there is
    // no anchor.
    _transition.Reset();
    if (!anchor) anchor = engine::Ref<LayoutAnchor>(GetComponent<LayoutAnchor>());
    if (!anchor) {
        engine::Log::Warning("panel", "\"" + gameObject().name() + "\" has no LayoutAnchor");
        return nullptr;
    }
    if (!animated) {
        anchor->SnapToAnchorPosition(p->myAnchor, p->parentAnchor, p->offset);
        return nullptr;
    }
    Tweener& tween = anchor->MoveToAnchorPosition(p->myAnchor, p->parentAnchor, p->offset);
    _transition = engine::Ref<Tweener>(tween);
    return &tween;
}

}  // namespace game
