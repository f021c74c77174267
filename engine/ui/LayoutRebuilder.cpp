/*
 * Keeps the registered controllers of each world and runs them in passes over the hierarchy. Two
 * frame hooks call RebuildDirty, which compares two version counters with those stored after its
 * last pass and returns when both match. A forced rebuild skips that comparison and runs one
 * subtree at once. Both check the running flag, so a call made from within a pass starts no second
 * one.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PerWorld.h"
#include "engine/ui/UiVersion.h"

#include <algorithm>

namespace engine {

namespace {

// The controllers of one world and what their last pass saw.
struct Registry {
    // The hooks capture nothing and look the registry up through Current() when they fire.
    explicit Registry(World& world)
        : lateHook(world.AddFrameHook(FramePhase::PreLateUpdate, [] { LayoutRebuilder::RebuildDirty(); })),
          drawHook(world.AddFrameHook(FramePhase::EndOfFrame, [] { LayoutRebuilder::RebuildDirty(); })) {}
    std::vector<LayoutController*> controllers;
    unsigned long long layoutVersion = 0;
    unsigned long long inputVersion = 0;
    bool running = false;
    Subscription lateHook;
    Subscription drawHook;
};

Registry& Current() {
    static detail::PerWorld<Registry> registries;
    return registries.Get();
}

int Depth(const GameObject& go) {
    int depth = 0;
    for (const GameObject* p = go.parent(); p; p = p->parent()) ++depth;
    return depth;
}

void Run(Registry& registry, const RectTransform* root) {
    struct Entry {
        int depth;
        bool sizesItself;
        LayoutController* controller;
    };
    std::vector<Entry> order;
    for (LayoutController* c : registry.controllers) {
        const GameObject& go = c->gameObject();
        if (!c->isActiveAndEnabled()) continue;
        // A null root takes in the whole world; otherwise root itself and its descendants run.
        if (root && &go != &root->gameObject() && !go.IsChildOf(root->gameObject())) continue;
        order.push_back({Depth(go), c->SizesItself(), c});
    }
    // A child's layout builds on its parent's rectangle, so smaller depths go first. At equal
    // depth self-sizing controllers lead, and the stable sort keeps the order of registration
    // among the rest.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.sizesItself && !b.sizesItself;
    });
    registry.running = true;
    // Controllers only move rectangles, so none is added or removed during the pass.
    for (int axis = 0; axis < 2; ++axis)
        for (const Entry& e : order) e.controller->SetLayout(axis);
    registry.running = false;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Registry& registry = Current();
    // The stored versions stay as they were, so a later RebuildDirty may still run a full pass.
    if (!registry.running) Run(registry, &root);
}

void LayoutRebuilder::RebuildDirty() {
    Registry& registry = Current();
    if (registry.running) return;
    if (registry.layoutVersion == RectTransform::LayoutVersion() && registry.inputVersion == detail::LayoutInputVersion())
        return;
    if (!registry.controllers.empty()) Run(registry, nullptr);
    // Read after the pass, because moving rectangles raises the layout version too; values taken
    // before it would make the next check see the pass's own changes as new.
    registry.layoutVersion = RectTransform::LayoutVersion();
    registry.inputVersion = detail::LayoutInputVersion();
}

void LayoutRebuilder::Register(LayoutController& controller) {
    auto& all = Current().controllers;
    // A controller registered twice would run twice on each axis, so a second entry is not added.
    if (std::find(all.begin(), all.end(), &controller) == all.end()) all.push_back(&controller);
    detail::MarkLayoutDirty();
}

void LayoutRebuilder::Unregister(LayoutController& controller) {
    std::erase(Current().controllers, &controller);
    detail::MarkLayoutDirty();
}

}  // namespace engine
