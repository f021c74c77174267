/*
 * Runs the carousel from a repeating timer and hands it over to the user during a drag. Each tick
 * slides the content by one step and moves currentPage with it, turning round at the ends. A drag
 * stops the timer and any slide; its end works out page and direction from where the content lies,
 * then restarts the timer with a longer first wait.
 */
#include "src/minigames/mysterybox/MysteryRewardScroll.h"

#include "src/ui/SwipeDirection.h"


#include "engine/anim/Tweens.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

constexpr float EVERY = 3.0f;
constexpr float AFTER_DRAG = 5.0f;
constexpr float MOVE_TIME = 0.5f;
constexpr float HALF_VIEW = 520;  // the content's x when its first tile is at the left edge

}  // namespace

MysteryRewardScroll::Landing MysteryRewardScroll::PageAfterDrag(float contentX, float step, int total, bool rightToLeft, int swipe) {
    // The step test avoids a division by zero. With step 333 and contentX -1852, (-1852 + 520) /
    // 333 rounds to -4, which the next line turns into page 5.
    int page = step > 0 ? static_cast<int>(std::lround((contentX + HALF_VIEW) / step)) : 0;
    page = page <= -3 ? std::abs(page - 1) : 0;
    Landing landing{page, rightToLeft};
    if (landing.page > total - 1) {
        landing.page = std::max(total - 1, 0);
        landing.isRightToLeft = false;
    }
    // Runs after the upper clamp so that an empty list, set to page 0 and false above, still ends
    // up heading right to left.
    if (landing.page <= 0) {
        landing.page = 0;
        landing.isRightToLeft = true;
    }
    // The swipe overrides the old direction, except at the end where there is nothing further that
    // way.
    if (swipe > 0 && landing.page != 0) landing.isRightToLeft = false;
    if (swipe < 0 && landing.page != total - 1) landing.isRightToLeft = true;
    return landing;
}

float MysteryRewardScroll::Step() const { return cellWidth + spacing; }

void MysteryRewardScroll::OnEnable() { StartAdvancing(EVERY); }

void MysteryRewardScroll::OnDisable() { engine::CancelInvoke(*this, "Advance"); }

void MysteryRewardScroll::StartAdvancing(float first) {
    // Cancelling first keeps a single timer, whichever of enabling or a drag's end starts it.
    engine::CancelInvoke(*this, "Advance");
    engine::InvokeRepeating(*this, "Advance", first, EVERY, [this] { Advance(); });
}

void MysteryRewardScroll::Advance() {
    if (isDragging || totalRewards <= 0 || !panel) return;
    if (currentPage == 0) isRightToLeft = true;
    const float x = panel->anchoredPosition().x;
    const float y = panel->anchoredPosition().y;
    if (currentPage < totalRewards - 1 && isRightToLeft) {
        engine::Tweens::MoveAnchored(*panel, {x - Step(), y}, MOVE_TIME);
        ++currentPage;
    } else {
        isRightToLeft = false;
        engine::Tweens::MoveAnchored(*panel, {x + Step(), y}, MOVE_TIME);
        --currentPage;
    }
}

void MysteryRewardScroll::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::CancelInvoke(*this, "Advance");
    // A slide still running would pull the content away from the finger.
    if (panel) engine::Tweens::Kill(*panel);
    isDragging = true;
    startPoint = eventData.position;
}

void MysteryRewardScroll::OnEndDrag(engine::PointerEventData& eventData) {
    isDragging = false;
    const SwipeDirection direction = GetSwipeDirection(startPoint, eventData.position);
    const int swipe = direction == SwipeDirection::SWIPE_RIGHT ? 1 : direction == SwipeDirection::SWIPE_LEFT ? -1 : 0;
    const Landing landing = PageAfterDrag(panel ? panel->anchoredPosition().x : 0, Step(), totalRewards, isRightToLeft, swipe);
    currentPage = landing.page;
    isRightToLeft = landing.isRightToLeft;
    StartAdvancing(AFTER_DRAG);
}

}  // namespace game
