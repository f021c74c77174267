/*
 * Computes the anchored position that brings a point of this rectangle onto a point of its parent,
 * then applies it at once or hands it to a tween. Both routes go through AnchorPosition, which
 * fills myRT if it is still empty and refreshes the parent, so they work before Awake and after a
 * move to another parent. Nothing is tracked afterwards: a later change of size or parent needs a
 * new call.
 */
#include "src/ui/LayoutAnchor.h"

#include "src/ui/RectTransformAnimationExtensions.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace game {

void LayoutAnchor::Awake() {
    myRT = engine::Ref<engine::RectTransform>(transform());
    RefreshParent();
}

void LayoutAnchor::RefreshParent() {
    engine::GameObject* parent = IsAttached() ? gameObject().parent() : nullptr;
    // Keeps the cached parent while it is the same object, but fetches again if its rectangle
    // reference has gone empty.
    if (_parent.get() == parent && (parentRT || !parent)) return;
    _parent = engine::Ref<engine::GameObject>(parent);
    parentRT = parent ? engine::Ref<engine::RectTransform>(parent->transform()) : nullptr;
}

engine::Vector2 LayoutAnchor::GetPosition(const engine::RectTransform* rect, engine::TextAnchor anchor) {
    if (!rect) return {};
    const engine::Rect r = rect->rect();
    return {r.width * engine::AnchorFractionX(anchor), r.height * (1 - engine::AnchorFractionFromTop(anchor))};
}

engine::Vector2 LayoutAnchor::AnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor,
                                             engine::Vector2 offset) {
    if (!myRT) myRT = engine::Ref<engine::RectTransform>(transform());
    RefreshParent();
    const engine::RectTransform& mine = *myRT;
    const engine::Vector2 m = GetPosition(&mine, myAnchor);
    const engine::Vector2 q = GetPosition(parentRT.get(), parentAnchor);
    const engine::Vector2 pivot = mine.pivot();
    // The anchor reference point as a fraction of the parent: anchors 0 and 1 with pivot 0.5 give
    // 0.5. When both anchors are equal the pivot drops out.
    const engine::Vector2 a{mine.anchorMin().x + (mine.anchorMax().x - mine.anchorMin().x) * pivot.x,
                            mine.anchorMin().y + (mine.anchorMax().y - mine.anchorMin().y) * pivot.y};
    // On one axis, parent width 400, own width 100, a and pivot 0.5, right edge to right edge,
    // offset -10: -10 + 400 - 200 - 100 + 50 = 140.
    const engine::Rect parent = parentRT ? parentRT->rect() : engine::Rect{};
    const engine::Rect own = mine.rect();
    // nearbyint rounds halves to even, as the layout always has.
    return {std::nearbyint(offset.x + q.x - a.x * parent.width - m.x + own.width * pivot.x),
            std::nearbyint(offset.y + q.y - a.y * parent.height - m.y + own.height * pivot.y)};
}

void LayoutAnchor::SnapToAnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor,
                                        engine::Vector2 offset) {
    // Has to come before the next line, as it fills myRT.
    const engine::Vector2 position = AnchorPosition(myAnchor, parentAnchor, offset);
    myRT->SetAnchoredPosition(position);
}

Tweener& LayoutAnchor::MoveToAnchorPosition(engine::TextAnchor myAnchor, engine::TextAnchor parentAnchor,
                                            engine::Vector2 offset) {
    const engine::Vector2 position = AnchorPosition(myAnchor, parentAnchor, offset);
    return RectTransformAnimationExtensions::AnchorTo(*myRT, engine::Vector3(position));
}

}  // namespace game
