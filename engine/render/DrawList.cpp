#include "engine/render/DrawList.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this an 8-bit channel rounds to zero.
constexpr float MIN_ALPHA = 0.5f / 255;
// How a control shows its state.
constexpr float PRESSED_SCALE = 0.95f;
constexpr float PRESSED_SHADE = 0.8f;
constexpr float HOVER_SHADE = 1.12f;
// A disabled control dims its face; its label and glyphs stay whole, so they still read.
constexpr float DISABLED_ALPHA = 0.7f;

// What the ancestors of a node impose on what it draws.
struct Inherited {
    int order = 0;
    bool inCanvas = false;
    float alpha = 1;
    std::optional<Rect> clip;
    Transform2D transform;
    float shade = 1;
    float faceAlpha = 1;  // what a disabled control leaves of the graphics that are not text
};

void ShowState(const GameObject& node, const Selectable& control, Inherited& state) {
    if (!control.interactable()) {
        state.faceAlpha *= DISABLED_ALPHA;
    } else if (control.isPressed()) {
        state.transform = state.transform * Transform2D::ScaleAbout(node.transform().WorldRect().center(), PRESSED_SCALE);
        state.shade = PRESSED_SHADE;
    } else if (control.isHovered() && state.shade == 1) {
        state.shade = HOVER_SHADE;
    }
}

bool IsEmpty(const Rect& r) { return !(r.width > 0) || !(r.height > 0); }

// Applies the node's canvas and groups to state; collects its graphics; returns the clip its
// children get.
std::optional<Rect> Visit(const GameObject& node, Inherited& state, std::vector<const Graphic*>& graphics) {
    bool hideOwnGraphic = false;
    bool clips = false;
    if (const float turn = node.transform().localRotationZ(); turn != 0 && std::isfinite(turn))
        state.transform = state.transform * Transform2D::RotationAbout(node.transform().position().xy(), turn);
    for (const auto& c : node.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            continue;
        }
        auto* behaviour = dynamic_cast<const Behaviour*>(c.get());
        if (!behaviour || !behaviour->enabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(behaviour)) {
            graphics.push_back(g);
        } else if (auto* canvas = dynamic_cast<const Canvas*>(behaviour)) {
            if (!state.inCanvas || canvas->overrideSorting()) state.order = canvas->sortingOrder();
            state.inCanvas = true;
        } else if (auto* mask = dynamic_cast<const Mask*>(behaviour)) {
            clips = true;
            hideOwnGraphic = hideOwnGraphic || !mask->showMaskGraphic();
        } else if (dynamic_cast<const RectMask2D*>(behaviour)) {
            clips = true;
        } else if (auto* control = dynamic_cast<const Selectable*>(behaviour)) {
            ShowState(node, *control, state);
        }
    }
    if (hideOwnGraphic) graphics.clear();
    if (!clips) return state.clip;
    const Rect own = state.transform.Bounds(node.transform().WorldRect());
    return state.clip ? Intersect(*state.clip, own) : own;
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(World& world, Vector2 screenSize) {
    std::vector<DrawItem> items;
    CollectDrawItems(world, screenSize, items);
    return items;
}

void CollectDrawItems(World& world, Vector2 screenSize, std::vector<DrawItem>& items) {
    LayoutRebuilder::RebuildDirty();
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    items.clear();
    // Kept from frame to frame on the main thread, where every frame is drawn.
    static std::vector<std::pair<const GameObject*, Inherited>> stack;
    static std::vector<const Graphic*> graphics;
    stack.clear();
    std::size_t sequence = 0;
    for (const auto& scene : world.Scenes()) {
        if (!scene->isLoaded()) continue;
        const auto& roots = scene->roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(it->get(), Inherited{});
        while (!stack.empty()) {
            auto [node, state] = stack.back();
            stack.pop_back();
            if (!node->activeInHierarchy()) continue;
            graphics.clear();
            const std::optional<Rect> childClip = Visit(*node, state, graphics);
            if (state.inCanvas && state.alpha > MIN_ALPHA) {
                for (const Graphic* g : graphics) {
                    const float alpha = state.alpha * (dynamic_cast<const Text*>(g) ? 1 : state.faceAlpha);
                    if (g->color().a * alpha <= MIN_ALPHA) continue;
                    const Rect rect = node->transform().WorldRect();
                    const Rect bounds = state.transform.Bounds(rect);
                    const Rect visible = Intersect(state.clip ? Intersect(bounds, *state.clip) : bounds, screen);
                    if (IsEmpty(visible) || IsEmpty(rect)) continue;
                    items.push_back({g, rect, state.clip, alpha, state.order, ++sequence, state.transform,
                                     state.shade});
                }
            }
            state.clip = childClip;
            const auto& children = node->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(it->get(), state);
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; });
}

}  // namespace engine
