/*
 * Answers which objects lie under a screen point from a cached, sorted list of hittable graphics.
 * Top and All go through Targets, which settles pending layout, then compares stored version
 * counters with the live ones and runs Rebuild, Measure or neither. Rebuild walks the active nodes
 * of the loaded scenes and fixes the order and masks; Measure fills in the rectangles. The list
 * holds raw pointers, so it relies on the hierarchy version changing whenever a node goes away.
 */
#include "engine/ui/RaycastCache.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiVersion.h"

#include <algorithm>

namespace engine::detail {

namespace {

// What the ancestors of a node impose on its graphics.
struct Inherited {
    int order = 0;
    bool inCanvas = false;
    // Cleared by a canvas group that lets the pointer through; graphics are then left out of the
    // list.
    bool blocks = true;
    int mask = -1;
};

struct Candidate {
    int order;
    // The node's place in the walk, which is its drawing order; graphics on one node share it.
    std::size_t sequence;
    Graphic* graphic;
    Inherited state;
};

// Applies the node's own canvas, group and mask, and collects its hittable graphics.
template <typename AddMask>
void Visit(GameObject& node, Inherited& state, std::vector<Graphic*>& graphics, AddMask addMask) {
    const auto& components = node.components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (!behaviour) {
            // A blocking group under a non-blocking parent stays non-blocking unless it ignores
            // parent groups; a non-blocking group wins either way.
            if (auto* group = dynamic_cast<CanvasGroup*>(c))
                state.blocks = group->blocksRaycasts() && (state.blocks || group->ignoreParentGroups());
            continue;
        }
        if (!behaviour->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(behaviour)) {
            if (g->isActiveAndEnabled() && g->raycastTarget()) graphics.push_back(g);
        } else if (auto* canvas = dynamic_cast<Canvas*>(behaviour)) {
            // The outermost canvas sets the order; a nested one changes it only when it overrides
            // sorting.
            if (!state.inCanvas || canvas->overrideSorting()) state.order = canvas->sortingOrder();
            state.inCanvas = true;
        } else if (dynamic_cast<Mask*>(behaviour) || dynamic_cast<RectMask2D*>(behaviour)) {
            state.mask = addMask(node.transform(), state.mask);
        }
    }
}

}  // namespace

const std::vector<RaycastCache::Target>& RaycastCache::Targets() {
    // Runs first because laying out can move the layout version compared below.
    LayoutRebuilder::RebuildDirty();
    World& world = World::Current();
    if (_worldId != world.Id() || _hierarchyVersion != RectTransform::HierarchyVersion() ||
        _raycastVersion != RaycastVersion()) {
        Rebuild();
        _worldId = world.Id();
        _hierarchyVersion = RectTransform::HierarchyVersion();
        _raycastVersion = RaycastVersion();
        // Rebuild leaves the rectangles empty, so forgetting the layout version sends them through
        // Measure; this counts on the live version not being 0.
        _layoutVersion = 0;
    }
    if (_layoutVersion != RectTransform::LayoutVersion()) {
        Measure();
        _layoutVersion = RectTransform::LayoutVersion();
    }
    return _targets;
}

void RaycastCache::Rebuild() {
    std::vector<Candidate> found;
    std::vector<std::pair<GameObject*, Inherited>> stack;
    std::vector<Graphic*> graphics;
    std::size_t sequence = 0;
    _masks.clear();
    auto addMask = [this](const RectTransform& transform, int outer) {
        _masks.push_back({&transform, outer, {}});
        return static_cast<int>(_masks.size()) - 1;
    };
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        const auto& roots = scene->roots();
        // Pushed in reverse so that the first root is popped, and numbered, first.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(it->get(), Inherited{});
        while (!stack.empty()) {
            auto [node, state] = stack.back();
            stack.pop_back();
            // Skipping the node before its children are pushed drops the whole subtree.
            if (!node->activeInHierarchy()) continue;
            graphics.clear();
            Visit(*node, state, graphics, addMask);
            ++sequence;
            // Tested after the whole node is visited, so a group or canvas counts whatever its
            // place among the components.
            if (state.inCanvas && state.blocks)
                for (Graphic* g : graphics) found.push_back({state.order, sequence, g, state});
            const auto& children = node->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(it->get(), state);
        }
    }
    // Top-most first: the higher canvas order, then the later in drawing order.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.sequence > b.sequence;
    });
    _targets.clear();
    _targets.reserve(found.size());
    for (const Candidate& c : found) _targets.push_back({{}, {}, c.state.mask >= 0, &c.graphic->gameObject(), c.state.mask});
}

void RaycastCache::Measure() {
    // One forward pass is enough, since an outer mask is added before the masks inside it. A mask
    // spanning 50..150 within one clipped to 0..100 gets 50..100.
    for (MaskClip& m : _masks) {
        const Rect r = m.transform->WorldRect();
        m.clip = m.outer >= 0 ? Intersect(_masks[static_cast<std::size_t>(m.outer)].clip, r) : r;
    }
    for (Target& t : _targets) {
        t.rect = t.object->transform().WorldRect();
        if (t.mask >= 0) t.clip = _masks[static_cast<std::size_t>(t.mask)].clip;
    }
}

GameObject* RaycastCache::Top(Vector2 screen) {
    for (const Target& t : Targets())
        if (t.Hit(screen)) return t.object;
    return nullptr;
}

std::vector<GameObject*> RaycastCache::All(Vector2 screen) {
    std::vector<GameObject*> hits;
    for (const Target& t : Targets())
        if (t.Hit(screen)) hits.push_back(t.object);
    return hits;
}

}  // namespace engine::detail
