/*
 * Walks the object trees of the loaded scenes depth first and turns the graphics that show into a
 * flat list, back to front. Each stack entry holds a node with the state its ancestors impose;
 * Visit folds the node's own rotation, groups, canvas, masks and control state into it, and the
 * result serves first the node's graphics and then its children. Layouts are rebuilt before the
 * walk, because rects are read during it. A stable sort by canvas order at the end keeps tree
 * order among equals.
 */
#include "engine/render/DrawList.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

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
    // Set by the first enabled canvas on the way down and kept for its whole subtree.
    bool inCanvas = false;
    float alpha = 1;
    // In screen pixels, already transformed, so it can be intersected with an item's bounds
    // directly.
    std::optional<Rect> clip;
    Transform2D transform;
    float shade = 1;
    float faceAlpha = 1;  // what a disabled control leaves of the graphics that are not text
};

// Changes state for the node and its subtree. Disabled controls inside each other dim twice (0.7 *
// 0.7 = 0.49), a press replaces the shade set above it, and a hover applies only where nothing
// above has shaded yet.
void ShowState(const GameObject& node, const Selectable& control, Inherited& state) {
    if (!control.interactable()) {
        state.faceAlpha *= DISABLED_ALPHA;
    } else if (control.isPressed()) {
        // Multiplied on the right because the centre is in canvas units: the shrink has to come
        // before the pixel scale and rotations already in the transform.
        state.transform = state.transform * Transform2D::ScaleAbout(node.transform().WorldRect().center(), PRESSED_SCALE);
        state.shade = PRESSED_SHADE;
    } else if (control.isHovered() && state.shade == 1) {
        state.shade = HOVER_SHADE;
    }
}

// What a component is to the draw list; the first that applies, in this order.
enum class Role : unsigned char { Group, Graphic, Canvas, Mask, RectMask, Control, Other };

struct TypeRole {
    const std::type_info* type;
    Role role;
    DrawKind kind;
};

// The group test comes before the Behaviour test, so a group counts whether or not it is a
// Behaviour. Roles returned after that test, other than Other, belong to Behaviours, which is what
// lets Visit cast to Behaviour and ask enabled().
TypeRole Classify(const Component& c) {
    const TypeRole none{&typeid(c), Role::Other, DrawKind::Other};
    if (dynamic_cast<const CanvasGroup*>(&c)) return {none.type, Role::Group, DrawKind::Other};
    if (!dynamic_cast<const Behaviour*>(&c)) return none;
    if (dynamic_cast<const Graphic*>(&c)) {
        const DrawKind kind = dynamic_cast<const Image*>(&c)      ? DrawKind::Image
                              : dynamic_cast<const RawImage*>(&c) ? DrawKind::RawImage
                              : dynamic_cast<const Text*>(&c)     ? DrawKind::Text
                                                                  : DrawKind::Other;
        return {none.type, Role::Graphic, kind};
    }
    if (dynamic_cast<const Canvas*>(&c)) return {none.type, Role::Canvas, DrawKind::Other};
    if (dynamic_cast<const Mask*>(&c)) return {none.type, Role::Mask, DrawKind::Other};
    if (dynamic_cast<const RectMask2D*>(&c)) return {none.type, Role::RectMask, DrawKind::Other};
    if (dynamic_cast<const Selectable*>(&c)) return {none.type, Role::Control, DrawKind::Other};
    return none;
}

// The casts are worked out once per type: every frame visits every component.
const TypeRole& RoleOf(const Component& c) {
    static std::unordered_map<const std::type_info*, TypeRole> known;  // the main thread's, where frames are drawn
    // Keyed by address; a type with two type_info objects would merely get two equal entries.
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, Classify(c)).first;
    return it->second;
}

struct KindedGraphic {
    const Graphic* graphic;
    DrawKind kind;
};

// Written as "not above zero" so that a NaN side counts as empty as well.
bool IsEmpty(const Rect& r) { return !(r.width > 0) || !(r.height > 0); }

// Applies the node's canvas and groups to state; collects its graphics; returns the clip its
// children get.
std::optional<Rect> Visit(const GameObject& node, Inherited& state, std::vector<KindedGraphic>& graphics) {
    bool hideOwnGraphic = false;
    bool clips = false;
    // Done before the components are read, so a mask's clip and a pressed control's shrink on this
    // node include its turn. A NaN angle is skipped, as it would spread to every transform below.
    if (const float turn = node.transform().localRotationZ(); turn != 0 && std::isfinite(turn))
        state.transform = state.transform * Transform2D::RotationAbout(node.transform().position().xy(), turn);
    for (const auto& c : node.components()) {
        const TypeRole& type = RoleOf(*c);
        if (type.role == Role::Other) continue;
        if (type.role == Role::Group) {
            auto* group = static_cast<const CanvasGroup*>(c.get());
            // Nested groups multiply, 0.5 inside 0.5 giving 0.25, unless the group ignores its
            // parents: then its own alpha replaces what was inherited.
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            continue;
        }
        if (!static_cast<const Behaviour*>(c.get())->enabled()) continue;
        switch (type.role) {
            case Role::Graphic: graphics.push_back({static_cast<const Graphic*>(c.get()), type.kind}); break;
            case Role::Canvas: {
                auto* canvas = static_cast<const Canvas*>(c.get());
                // A canvas inside another keeps the outer order unless it overrides sorting.
                if (!state.inCanvas || canvas->overrideSorting()) state.order = canvas->sortingOrder();
                state.inCanvas = true;
                break;
            }
            case Role::Mask:
                clips = true;
                hideOwnGraphic = hideOwnGraphic || !static_cast<const Mask*>(c.get())->showMaskGraphic();
                break;
            case Role::RectMask: clips = true; break;
            case Role::Control: ShowState(node, *static_cast<const Selectable*>(c.get()), state); break;
            default: break;
        }
    }
    // Cleared only after the loop, so a graphic is hidden whether it comes before or after the
    // mask among the components.
    if (hideOwnGraphic) graphics.clear();
    if (!clips) return state.clip;
    // The clip is an upright box: a turned mask clips to the bounds of its turned rectangle. It is
    // taken after the loop so that a press on this node shrinks it too.
    const Rect own = state.transform.Bounds(node.transform().WorldRect());
    return state.clip ? Intersect(*state.clip, own) : own;
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(World& world, Vector2 screenSize, float pixelScale) {
    std::vector<DrawItem> items;
    CollectDrawItems(world, screenSize, items, pixelScale);
    return items;
}

void CollectDrawItems(World& world, Vector2 screenSize, std::vector<DrawItem>& items, float pixelScale) {
    LayoutRebuilder::RebuildDirty();
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    items.clear();
    // Kept from frame to frame on the main thread, where every frame is drawn.
    static std::vector<std::pair<const GameObject*, Inherited>> stack;
    static std::vector<KindedGraphic> graphics;
    stack.clear();
    std::size_t sequence = 0;
    Inherited root;
    // Items start from canvas units scaled to pixels, so bounds and clips can be compared with the
    // screen size.
    root.transform = Transform2D::ScaleAbout({0, 0}, pixelScale);
    for (const auto& scene : world.Scenes()) {
        if (!scene->isLoaded()) continue;
        const auto& roots = scene->roots();
        // Pushed last to first, so the first root is popped, and drawn, first.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(it->get(), root);
        while (!stack.empty()) {
            // A copy, since popping destroys the entry and pushing the children may move the
            // stack's storage.
            auto [node, state] = stack.back();
            stack.pop_back();
            // Its children are never pushed, so the whole subtree is left out.
            if (!node->activeInHierarchy()) continue;
            graphics.clear();
            const std::optional<Rect> childClip = Visit(*node, state, graphics);
            // A transparent node still has its children pushed below: a group further down may
            // ignore its parents and show again.
            if (state.inCanvas && state.alpha > MIN_ALPHA) {
                for (const auto& [g, kind] : graphics) {
                    const float alpha = state.alpha * (kind == DrawKind::Text ? 1 : state.faceAlpha);
                    // Tests the product, as two faint alphas can vanish together: 0.04 * 0.04 =
                    // 0.0016 is below the limit of about 0.00196.
                    if (g->color().a * alpha <= MIN_ALPHA) continue;
                    const Rect rect = node->transform().WorldRect();
                    const Rect bounds = state.transform.Bounds(rect);
                    const Rect visible = Intersect(state.clip ? Intersect(bounds, *state.clip) : bounds, screen);
                    if (IsEmpty(visible) || IsEmpty(rect)) continue;
                    items.push_back({g, rect, state.clip, alpha, state.order, ++sequence, state.transform,
                                     state.shade, kind});
                }
            }
            // Switched only after the node's own graphics are listed, so a mask clips its children
            // but not itself.
            state.clip = childClip;
            const auto& children = node->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.emplace_back(it->get(), state);
        }
    }
    const auto byOrder = [](const DrawItem& a, const DrawItem& b) { return a.order < b.order; };
    // The check spares the sort when the tree already yields the right order, as with a single
    // canvas. The sort has to be stable, or items of equal order could swap front and back.
    if (!std::is_sorted(items.begin(), items.end(), byOrder)) std::stable_sort(items.begin(), items.end(), byOrder);
}

}  // namespace engine
