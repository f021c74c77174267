/*
 * Turns drag events on a row into the row's slide: RowSwipe tracks the movement, and the current
 * SocialView remembers which row is open. A drag that ends open stores this row in swipedObject.
 * MoveOtherCell, handed to RowSwipe as a callback during a drag, reads that record and closes the
 * stored row.
 */
#include "src/social/SocialView.h"
#include "src/social/users/SocialFriendItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

// The row's swipe: left opens it on its block button, right closes it; vertical drags scroll the list.
namespace game {

// Takes the nearest ScrollRect above the row, so the row must already sit under its list; with
// none found, _scroll stays empty.
void SocialFriendItem::Start() {
    for (engine::GameObject* up = gameObject().parent(); up && !_scroll; up = up->parent())
        _scroll = up->GetComponent<engine::ScrollRect>();
}

void SocialFriendItem::MoveOtherCell() {
    SocialView* screen = SocialView::Current();
    if (!screen || !screen->swipedObject) return;
    auto* other = screen->swipedObject->GetComponent<SocialFriendItem>();
    if (!other || !other->slidingPart) return;
    RowSwipe::Close(other->slidingPart.get(), other->blockButton.get());
    // When the stored row is this one it is closed but stays recorded; the record is dropped only
    // for another row.
    if (other != this) screen->swipedObject = nullptr;
}

void SocialFriendItem::OnBeginDrag(engine::PointerEventData& eventData) { _swipe.Begin(eventData, _scroll.get()); }

void SocialFriendItem::OnDrag(engine::PointerEventData& eventData) {
    _swipe.Drag(eventData, _scroll.get(), slidingPart.get(), [this] { MoveOtherCell(); });
}

void SocialFriendItem::OnEndDrag(engine::PointerEventData& eventData) {
    const std::optional<bool> open = _swipe.End(eventData, _scroll.get(), slidingPart.get(), blockButton.get());
    if (!open || !*open) return;
    if (SocialView* screen = SocialView::Current()) screen->swipedObject = &gameObject();
}

}  // namespace game
