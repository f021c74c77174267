/*
 * Turns a horizontal drag into one of two resting places for the strip: x 0 for the VIP page, one
 * step to the left for the regular page. The page is kept in mRightToLeft between drags, so a drag
 * that is too short simply moves the strip to where it already belongs. ShowPage jumps there,
 * while OnEndDrag glides and changes the background on arrival.
 */
#include "src/home/spin/SpinWheelDragHandler.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace game {

// The distance between pages: a cell 1000 wide with spacing 20 gives 1020, so the regular page
// rests at x -1020. Without a layout group both pages rest at 0.
float SpinWheelDragHandler::Step() const {
    if (!mSpinWheelLayoutGroup) return 0;
    return mSpinWheelLayoutGroup->cellSize().x + mSpinWheelLayoutGroup->spacing().x;
}

void SpinWheelDragHandler::ShowBackground(bool regular) const {
    if (mRegularBG) mRegularBG->SetActive(regular);
    if (mVIPBG) mVIPBG->SetActive(!regular);
}

void SpinWheelDragHandler::ShowPage(bool rightToLeft) {
    mRightToLeft = rightToLeft;
    mMoveX = rightToLeft ? -Step() : 0;
    if (mSpinWheelContentTrans) {
        auto& strip = mSpinWheelContentTrans->transform();
        strip.SetAnchoredPosition({mMoveX, strip.anchoredPosition().y});
    }
    ShowBackground(rightToLeft);
}

void SpinWheelDragHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    mMouseStartPos = {eventData.position.x, eventData.position.y, 0};
}

void SpinWheelDragHandler::OnEndDrag(engine::PointerEventData& eventData) {
    mMouseEndPos = {eventData.position.x, eventData.position.y, 0};
    const float dx = mMouseEndPos.x - mMouseStartPos.x;
    // Exactly 40 pixels either way is still no swipe and keeps the page.
    if (dx > SWIPE_PIXELS) {
        mRightToLeft = false;
    } else if (dx < -SWIPE_PIXELS) {
        mRightToLeft = true;
    }
    const bool regular = mRightToLeft;
    mMoveX = regular ? -Step() : 0;
    if (!mSpinWheelContentTrans) return ShowBackground(regular);
    auto& strip = mSpinWheelContentTrans->transform();
    // A glide still running from an earlier swipe would pull the strip against the new one.
    engine::Tweens::Kill(strip);
    // The component may be gone before the glide ends, so the callback checks a Ref instead of
    // using a bare this.
    engine::Ref<SpinWheelDragHandler> self(this);
    engine::Tweens::MoveAnchored(strip, {mMoveX, strip.anchoredPosition().y}, MOVE_SECONDS).OnComplete([self, regular] {
        if (self) self->ShowBackground(regular);
    });
}

}  // namespace game
