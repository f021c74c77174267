/*
 * Turns the drag events of a list row into a scroll of the list or a sideways slide of the row.
 * Begin stores the start point, each Drag decides the direction anew from it, and End acts on the
 * last decision, so the calls must keep that order.
 */
#include "src/social/users/RowSwipe.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace game {

void RowSwipe::Begin(engine::PointerEventData& eventData, engine::ScrollRect* scroll) {
    _startPoint = eventData.position;
    _horizontal = false;
    // The direction isn't known yet, so the list hears of the drag in case it turns out vertical.
    if (scroll) scroll->OnBeginDrag(eventData);
}

void RowSwipe::Drag(engine::PointerEventData& eventData, engine::ScrollRect* scroll, engine::GameObject* slidingPart,
                    const std::function<void()>& closeOther) {
    // Start minus current, so a left swipe gives a positive x: from 500 to 380 is 120, and the
    // part moves to -120. Equal distances count as vertical.
    const engine::Vector2 d = {_startPoint.x - eventData.position.x, _startPoint.y - eventData.position.y};
    _horizontal = std::fabs(d.x) > std::fabs(d.y);
    if (!_horizontal) {
        if (scroll) scroll->OnDrag(eventData);
        return;
    }
    _swipeLeft = d.x >= 0;
    if (!slidingPart) return;
    engine::RectTransform& part = slidingPart->transform();
    if (part.anchoredPosition().x > 0) return;
    const float to = -d.x;
    if (_swipeLeft && closeOther) closeOther();
    if ((_swipeLeft && to > dragLimit) || (!_swipeLeft && to < 0)) part.SetAnchoredPosition({to, part.anchoredPosition().y});
}

std::optional<bool> RowSwipe::End(engine::PointerEventData& eventData, engine::ScrollRect* scroll,
                                  engine::GameObject* slidingPart, engine::GameObject* button) {
    if (!_horizontal) {
        if (scroll) scroll->OnEndDrag(eventData);
        return std::nullopt;
    }
    if (!slidingPart) return std::nullopt;
    engine::RectTransform& part = slidingPart->transform();
    // There is no minimum distance: even a short left swipe opens the row fully.
    engine::Tweens::MoveAnchored(part, {_swipeLeft ? dragLimit : 0, part.anchoredPosition().y}, SLIDE);
    if (button) button->SetActive(_swipeLeft);
    return _swipeLeft;
}

void RowSwipe::Close(engine::GameObject* slidingPart, engine::GameObject* button) {
    if (slidingPart) {
        engine::RectTransform& part = slidingPart->transform();
        engine::Tweens::MoveAnchored(part, {0, part.anchoredPosition().y}, SLIDE);
    }
    if (button) button->SetActive(false);
}

}  // namespace game
