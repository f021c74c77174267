#include "engine/testing/HarnessSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/testing/DrawnCover.h"
#include "engine/testing/ObjectPath.h"

#include <algorithm>
#include <vector>

namespace engine::detail {

namespace {

bool IsWithin(const GameObject* node, const GameObject& ancestor) {
    for (; node; node = node->parent())
        if (node == &ancestor) return true;
    return false;
}

// The canvas order it is drawn at: the innermost canvas that overrides the sorting, else the
// outermost one, as the hit test orders them.
int CanvasOrder(const GameObject& go) {
    std::optional<int> outer;
    for (const GameObject* node = &go; node; node = node->parent()) {
        for (const Canvas* canvas : node->GetComponents<Canvas>()) {
            if (!canvas->enabled()) continue;
            if (canvas->overrideSorting() && !outer) return canvas->sortingOrder();
            outer = canvas->sortingOrder();
        }
    }
    return outer.value_or(0);
}

// Indices from the scene down to go: the scene, the root, then each child.
std::vector<int> TreePosition(const GameObject& go) {
    std::vector<int> position;
    const GameObject* node = &go;
    for (; node->parent(); node = node->parent()) position.push_back(node->GetSiblingIndex());
    position.push_back(node->GetSiblingIndex());
    const auto& scenes = World::Current().Scenes();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == node->scene(); });
    position.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(position.begin(), position.end());
    return position;
}

// a is drawn after b: a higher canvas, or later in tree order (a child after its parent).
bool DrawnOver(const GameObject& a, const GameObject& b) {
    const int orderA = CanvasOrder(a), orderB = CanvasOrder(b);
    if (orderA != orderB) return orderA > orderB;
    return TreePosition(a) > TreePosition(b);
}

bool IsFadedOut(const GameObject& go) { return !(CanvasGroup::EffectiveAlpha(go) > 0); }

bool DrawsSomethingAt(const GameObject& node, Vector2 centre, bool hitTargetsToo) {
    for (const Graphic* g : node.GetComponents<Graphic>()) {
        if (!g->enabled() || (g->raycastTarget() && !hitTargetsToo)) continue;
        if (DrawsAt(*g, centre)) return true;
    }
    return false;
}

// A graphic that takes no hits (a card picture over its placeholder glyph) drawn over go's
// centre, inside its own box and mask; the hit test does not find these.
const GameObject* UnhitCoverOf(const GameObject& go, const GameObject& node, Vector2 centre) {
    if (!node.activeSelf() || &node == &go) return nullptr;
    if (node.transform().WorldRect().Contains(centre) && DrawsSomethingAt(node, centre, false) && DrawnOver(node, go) &&
        !IsFadedOut(node)) {
        const auto clip = ClipRect(node);
        if (!clip || clip->Contains(centre)) return &node;
    }
    for (const auto& child : node.children())
        if (const GameObject* cover = UnhitCoverOf(go, *child, centre)) return cover;
    return nullptr;
}

// What a person sees over go's centre: a hit-test target or a graphic that takes no hits, that
// draws something there, not only a box that is empty or clear at that point.
const GameObject* CoverOf(const GameObject& go, Vector2 centre) {
    for (GameObject* hit : EventSystem::current().RaycastAll(centre)) {
        if (IsWithin(hit, go) || !DrawnOver(*hit, go) || IsFadedOut(*hit)) continue;
        if (DrawsSomethingAt(*hit, centre, true)) return hit;
    }
    for (const auto& scene : World::Current().Scenes())
        for (const auto& root : scene->roots())
            if (const GameObject* cover = UnhitCoverOf(go, *root, centre)) return cover;
    return nullptr;
}

// Why go cannot be seen, apart from being covered; empty when it can.
std::string Hidden(const GameObject& go) {
    if (!go.activeInHierarchy()) return "it is not active";
    const Rect rect = go.transform().WorldRect();
    if (!(rect.width > 0) || !(rect.height > 0)) return "it has no size";
    const Vector2 screen = World::Current().ScreenSize();
    const Rect onScreen = Intersect(rect, {0, 0, screen.x, screen.y});
    if (!(onScreen.width > 0) || !(onScreen.height > 0)) return "it is off the screen";
    if (const auto clip = ClipRect(go)) {
        const Rect shown = Intersect(onScreen, *clip);
        if (!(shown.width > 0) || !(shown.height > 0)) return "a mask hides it";
    }
    if (IsFadedOut(go)) return "it is faded out";
    return {};
}

}  // namespace

bool IsSeen(const GameObject& go) {
    if (!Hidden(go).empty()) return false;
    return !CoverOf(go, go.transform().WorldRect().center());
}

std::string TapBlocker(GameObject& go) {
    if (std::string hidden = Hidden(go); !hidden.empty()) return hidden;
    const Vector2 centre = go.transform().WorldRect().center();
    // The object whose click the tap is for: go's own, or the control go is part of.
    GameObject* receiver = GetEventHandler<engine::IPointerClickHandler>(&go);
    // What takes no click (a label, a backdrop) only needs the tap to land on it.
    if (!receiver) {
        const GameObject* cover = CoverOf(go, centre);
        return cover ? "covered by " + IndexedPath(*cover) : std::string();
    }
    auto& events = EventSystem::current();
    if (events.ClickTargetAt(centre) == receiver) return {};
    GameObject* top = events.RaycastTop(centre);
    if (!top) return "nothing at its centre takes a tap";
    if (!IsWithin(top, *receiver)) return "covered by " + IndexedPath(*top);
    GameObject* handler = GetEventHandler<engine::IPointerClickHandler>(top);
    if (handler == receiver) return "it is not interactable";
    return "a tap at its centre goes to " + IndexedPath(handler ? *handler : *top);
}

std::string DragBlocker(GameObject& go) {
    if (std::string hidden = Hidden(go); !hidden.empty()) return hidden;
    const Vector2 centre = go.transform().WorldRect().center();
    GameObject* top = EventSystem::current().RaycastTop(centre);
    if (!top) return "nothing at its centre takes a finger";
    GameObject* taker = GetEventHandler<engine::IPointerDownHandler>(top);
    if (!taker) taker = GetEventHandler<engine::IDragHandler>(top);
    if (!taker) return "a finger at its centre goes to " + IndexedPath(*top) + ", which follows no drag";
    if (IsWithin(taker, go) || IsWithin(&go, *taker)) return {};
    // A pad over go takes the finger for it, unless something drawn over go is in the way.
    const GameObject* cover = CoverOf(go, centre);
    if (!cover || IsWithin(cover, *taker)) return {};
    return "covered by " + IndexedPath(*cover);
}

}  // namespace engine::detail
