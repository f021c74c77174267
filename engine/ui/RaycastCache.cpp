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
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

struct Candidate {
    int order;
    std::size_t sequence;
    Graphic* graphic;
    Inherited state;
};

// Applies the node's own canvas, group and mask, and collects its hittable graphics.
void Visit(GameObject& node, Inherited& state, std::vector<Graphic*>& graphics) {
    const auto& components = node.components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (!behaviour) {
            if (auto* group = dynamic_cast<CanvasGroup*>(c))
                state.blocks = group->blocksRaycasts() && (state.blocks || group->ignoreParentGroups());
            continue;
        }
        if (!behaviour->enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(behaviour)) {
            if (g->isActiveAndEnabled() && g->raycastTarget()) graphics.push_back(g);
        } else if (auto* canvas = dynamic_cast<Canvas*>(behaviour)) {
            if (!state.inCanvas || canvas->overrideSorting()) state.order = canvas->sortingOrder();
            state.inCanvas = true;
        } else if (dynamic_cast<Mask*>(behaviour) || dynamic_cast<RectMask2D*>(behaviour)) {
            const Rect r = node.transform().WorldRect();
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
}

}  // namespace

const std::vector<RaycastCache::Target>& RaycastCache::Targets() {
    LayoutRebuilder::RebuildDirty();
    World& world = World::Current();
    if (_worldId != world.Id() || _layoutVersion != RectTransform::LayoutVersion() ||
        _raycastVersion != RaycastVersion()) {
        Rebuild();
        _worldId = world.Id();
        _layoutVersion = RectTransform::LayoutVersion();
        _raycastVersion = RaycastVersion();
    }
    return _targets;
}

void RaycastCache::Rebuild() {
    std::vector<Candidate> found;
    std::vector<std::pair<GameObject*, Inherited>> stack;
    std::vector<Graphic*> graphics;
    std::size_t sequence = 0;
    for (const auto& scene : World::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        const auto& roots = scene->roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(it->get(), Inherited{});
        while (!stack.empty()) {
            auto [node, state] = stack.back();
            stack.pop_back();
            if (!node->activeInHierarchy()) continue;
            graphics.clear();
            Visit(*node, state, graphics);
            ++sequence;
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
    for (const Candidate& c : found) {
        GameObject& go = c.graphic->gameObject();
        _targets.push_back({go.transform().WorldRect(), c.state.clip, c.state.clipped, &go});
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
