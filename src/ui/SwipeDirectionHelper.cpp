/*
 * Remembers in isDragging that a drag has begun, so that OnEvent can tell a swipe, which slides
 * the card away, from a tap.
 */
#include "src/ui/SwipeDirectionHelper.h"

namespace game {

void SwipeDirectionHelper::OnEnable() { allowSwiping = false; }

void SwipeDirectionHelper::OnBeginDrag(engine::PointerEventData&) { isDragging = true; }

void SwipeDirectionHelper::OnEndDrag(engine::PointerEventData&) {
    if (allowSwiping) OnEvent();
}

void SwipeDirectionHelper::OnEvent() {
    auto* reveal = mStorePackAnimationHandler.get();
    if (isDragging) {
        if (reveal) {
            reveal->HideSwipeHint();
            reveal->SlideDownCurrentCard();
        }
        // Cleared so that the next OnEvent without a drag counts as a tap.
        isDragging = false;
    } else if (reveal) {
        reveal->TapCurrentCard();
    }
}

}  // namespace game
