#include "src/social/SocialView.h"
#include "src/social/users/SocialFriendItem.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

// The row's swipe: left opens it on its block button, right closes it; vertical drags scroll the list.
namespace game {

void SocialFriendItem::Start() {
    for (engine::GameObject* up = gameObject().parent(); up && !_scroll; up = up->parent())
        _scroll = up->GetComponent<engine::ScrollRect>();
}

void SocialFriendItem::MoveOtherCell() {
    SocialView* screen = SocialView::Current();
    if (!screen || !screen->swipedObject) return;
    auto* other = screen->swipedObject->GetComponent<SocialFriendItem>();
    if (!other || !other->slidingPart) return;
    engine::Tweens::MoveAnchored(other->slidingPart->transform(), {0, other->slidingPart->transform().anchoredPosition().y}, SLIDE);
    if (other->blockButton) other->blockButton->SetActive(false);
    if (other != this) screen->swipedObject = nullptr;
}

void SocialFriendItem::OnBeginDrag(engine::PointerEventData& eventData) {
    _startPoint = eventData.position;
    _horizontal = false;
    if (_scroll) _scroll->OnBeginDrag(eventData);
}

void SocialFriendItem::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 d = {_startPoint.x - eventData.position.x, _startPoint.y - eventData.position.y};
    _horizontal = std::fabs(d.x) > std::fabs(d.y);
    if (!_horizontal) {
        if (_scroll) _scroll->OnDrag(eventData);
        return;
    }
    _swipeLeft = d.x >= 0;
    if (!slidingPart) return;
    engine::RectTransform& part = slidingPart->transform();
    if (part.anchoredPosition().x > 0) return;
    const float to = -d.x;
    if (_swipeLeft) MoveOtherCell();
    if ((_swipeLeft && to > dragLimit) || (!_swipeLeft && to < 0)) part.SetAnchoredPosition({to, part.anchoredPosition().y});
}

void SocialFriendItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_horizontal) {
        if (_scroll) _scroll->OnEndDrag(eventData);
        return;
    }
    if (!slidingPart) return;
    engine::RectTransform& part = slidingPart->transform();
    engine::Tweens::MoveAnchored(part, {_swipeLeft ? dragLimit : 0, part.anchoredPosition().y}, SLIDE);
    if (blockButton) blockButton->SetActive(_swipeLeft);
    if (_swipeLeft) {
        if (SocialView* screen = SocialView::Current()) screen->swipedObject = &gameObject();
    }
}

}  // namespace game
