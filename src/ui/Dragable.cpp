/*
 * Decides at the start of a gesture whether it drags an item or scrolls the list around it. A drag
 * makes a copy of the controller object, hides the original by scaling it to zero and moves the
 * copy with the pointer; otherwise the events go on to the scroll rect. On release, DropTarget
 * picks the receiver, an event reports the result, and the original returns as the copy is
 * destroyed.
 */
#include "src/ui/Dragable.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// The angle between v and the rightward direction, 0 to 180 degrees; 0 for no movement.
float AngleFromRight(engine::Vector2 v) {
    const float length = v.Magnitude();
    if (length <= 0) return 0;
    // The clamp keeps rounding errors out of acos, which gives NaN beyond 1. Straight up and
    // straight down both give 90.
    return std::acos(std::clamp(v.x / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return (a.xy() - b.xy()).Magnitude(); }

}  // namespace

void Dragable::Start() {
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    rectTransform = &root->transform();
}

void Dragable::InitializeDrag(engine::Ref<engine::LayoutElement> element, engine::Ref<engine::GameObject> dragController) {
    layoutElement = std::move(element);
    controller = std::move(dragController);
}

// With threshold 60, h is 30. In a vertical list, angles below 60 or above 120 drag the item; in a
// horizontal one, angles between 30 and 150 do. The rest scroll.
bool Dragable::DragsItem(float angle) const {
    const float h = threshold / 2;
    if (!horizontalScroll) return angle < 90 - h || angle > 90 + h;
    return h < angle && angle < 180 - h;
}

engine::Vector3 Dragable::Project(const engine::PointerEventData& eventData) const {
    // The canvas lies in the screen's plane: a screen point is its own projection.
    return {eventData.position.x, eventData.position.y, 0};
}

void Dragable::OnBeginDrag(engine::PointerEventData& eventData) {
    if (artifactInfoPanel) artifactInfoPanel->SetActive(false);
    // A zero delta has no direction, so the way from the press point is used instead.
    const engine::Vector2 movement =
        eventData.delta == engine::Vector2{} ? eventData.position - eventData.pressPosition : eventData.delta;
    if (DragsItem(AngleFromRight(movement))) {
        alloScroll = false;
        // A copy left from an earlier drag is kept, so there is at most one at a time.
        if (!dragableObject && controller) {
            engine::GameObject* parent = ParentTransform.get();
            if (!parent) {
                // Without a set parent, the copy goes three levels above this object, or gets a
                // null parent if the chain is shorter.
                parent = gameObject().parent();
                for (int i = 0; i < 2 && parent; ++i) parent = parent->parent();
            }
            auto& copy = engine::Instantiate(*controller, parent);
            // A copy keeps its original's name: "icon" is the copy the platform called "icon(Clone)".
            if (layoutElement && copy.name() != "icon") layoutElement->SetIgnoreLayout(true);
            // Done after the copy is made, since a copy made later would start at zero scale.
            controller->transform().SetLocalScale({0, 0, 0});
            dragableObject = &copy;
        }
    } else {
        alloScroll = true;
        if (scrollRect) scrollRect->OnBeginDrag(eventData);
    }
    startPos = Project(eventData);
    // The distance from the start to the drop area, which OnDrag uses as the full length of the
    // scaling.
    if (thresholdObject) destinationThreshold = Distance2D(startPos, thresholdObject->position());
}

void Dragable::OnDrag(engine::PointerEventData& eventData) {
    if (alloScroll && scrollRect) scrollRect->OnDrag(eventData);
    if (artifactInfoPanel) artifactInfoPanel->SetActive(true);
    if (!dragableObject) return;
    const engine::Vector3 p = Project(eventData);
    auto& copy = dragableObject->transform();
    if (thresholdObject) {
        const float areaScale = thresholdObject->localScale().x;
        // Started on the drop area itself: the copy has already reached it.
        const float reached = destinationThreshold > 0
                                  ? std::min(Distance2D(p, startPos), destinationThreshold) / destinationThreshold
                                  : 1.0f;
        // With an area scale of 0.5 and a start 200 away, moving 100 gives reached 0.5 and scale
        // 0.75. Distance is measured from the start, so moving in any direction shrinks the copy.
        const float scale = 1 - reached * (1 - areaScale);
        copy.SetLocalScale({scale, scale, scale});
    }
    copy.SetPosition(p);
}

void Dragable::OnEndDrag(engine::PointerEventData& eventData) {
    startPos = {};
    if (artifactInfoPanel) artifactInfoPanel->SetActive(true);
    if (alloScroll && scrollRect) scrollRect->OnEndDrag(eventData);
    if (!dragableObject) return;
    if (layoutElement) layoutElement->SetIgnoreLayout(false);
    if (controller) controller->transform().SetLocalScale({1, 1, 1});
    // The copy still exists while the target is sought and the listeners run; it is destroyed
    // afterwards.
    engine::GameObject* target = DropTarget(eventData.position);
    if (target) {
        if (OnobjectDetected.HasListeners()) OnobjectDetected.Raise(*target);
    } else {
        OnObjectUnDetected.Raise(true);
    }
    engine::Destroy(dragableObject);
    dragableObject.Reset();
}

// The first hit tagged tagName settles the result. If it also has the SELECTED_HERO tag, a hit
// panel that holds a card is preferred, then the hit's first child without a card.
engine::GameObject* Dragable::DropTarget(engine::Vector2 screen) const {
    const auto hits = engine::EventSystem::current().RaycastAll(screen);
    for (auto* hit : hits) {
        if (!hit->CompareTag(tagName)) continue;
        if (!hit->CompareTag(SELECTED_HERO)) return hit;
        for (auto* panel : hits)
            if (panel->CompareTag(SELECTED_PANEL) && HoldsCard(*panel)) return panel;
        // Starts at 1, so child 0 is not considered; when the others all hold cards the drop has
        // no target.
        for (int i = 1; i < hit->childCount(); ++i)
            if (!HoldsCard(hit->GetChild(i))) return &hit->GetChild(i);
        return nullptr;
    }
    return nullptr;
}

}  // namespace game
