/*
 * Shares one drag between a horizontal strip and the list around it. Both are told when a drag
 * begins, since its direction is not known yet; after that, each move goes to one of them by the
 * larger offset from the start point.
 */
#include "src/home/achievements/BadgeScrollView.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace game {

void BadgeScrollView::Start() {
    if (verticalScroll || !horizontalScroll) return;
    // The search starts above the strip, so that the strip cannot be found as its own enclosing
    // list.
    engine::GameObject* above = horizontalScroll->gameObject().parent();
    if (above) verticalScroll = above->GetComponentInParent<engine::ScrollRect>();
}

// A tie counts as vertical, including a drag that has not moved. Offsets of -30 across and 10 down
// compare as 30 and 10, so that drag is horizontal.
bool BadgeScrollView::IsVertical() const { return std::fabs(diffX) <= std::fabs(diffY); }

void BadgeScrollView::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (horizontalScroll) horizontalScroll->OnInitializePotentialDrag(eventData);
    if (verticalScroll) verticalScroll->OnInitializePotentialDrag(eventData);
}

void BadgeScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
    startPoint = eventData.position;
    diffX = 0;
    diffY = 0;
    if (verticalScroll) verticalScroll->OnBeginDrag(eventData);
    if (horizontalScroll) horizontalScroll->OnBeginDrag(eventData);
}

void BadgeScrollView::OnDrag(engine::PointerEventData& eventData) {
    diffX = startPoint.x - eventData.position.x;
    diffY = startPoint.y - eventData.position.y;
    if (IsVertical()) {
        if (verticalScroll) verticalScroll->OnDrag(eventData);
    } else if (horizontalScroll) {
        horizontalScroll->OnDrag(eventData);
    }
}

void BadgeScrollView::OnEndDrag(engine::PointerEventData& eventData) {
    if (IsVertical() && verticalScroll) verticalScroll->OnEndDrag(eventData);
    if (horizontalScroll) horizontalScroll->OnEndDrag(eventData);
}

}  // namespace game
