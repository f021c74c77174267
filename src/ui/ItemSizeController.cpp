/*
 * Eases an item's scale toward a target each frame. Until GroupToCenter is called, the target
 * follows the item's horizontal distance to a marker; afterwards it is the centred scale and the
 * anchored position is eased too. Nothing in this class clears the flag that GroupToCenter sets,
 * so the distance bands stay out of use from then on.
 */
#include "src/ui/ItemSizeController.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float CENTRED_SCALE = 1.2f;
constexpr float FOLLOW_RATE = 10.5f;  // of the remaining way, per second
}  // namespace

void ItemSizeController::Awake() {
    rt = engine::Ref<engine::RectTransform>(transform());
    mThisCanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    mThisCanvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
}

void ItemSizeController::GroupToCenter(engine::Vector3 centerPosition) {
    mTargetCenterPostion = centerPosition;
    mRepositionsCenter = true;
}

void ItemSizeController::SetBand(float scale, int sortingOrder, bool inCenter) {
    mTargetScale = {scale, scale, scale};
    if (mThisCanvas) mThisCanvas->SetSortingOrder(sortingOrder);
    mIsInCenter = inCenter;
}

void ItemSizeController::Update() {
    if (!rt) return;
    // Share of the remaining way covered this frame: 0.21 at 0.02 s. The clamp keeps a frame
    // longer than about 0.095 s from overshooting.
    const float f = std::clamp(engine::Time::deltaTime() * FOLLOW_RATE, 0.0f, 1.0f);
    if (mRepositionsCenter) {
        mTargetScale = {CENTRED_SCALE, CENTRED_SCALE, CENTRED_SCALE};
        const engine::Vector2 now = rt->anchoredPosition();
        const engine::Vector2 target = mTargetCenterPostion.xy();
        rt->SetAnchoredPosition(now + (target - now) * f);
    } else if (mCenterToCompare) {
        const float d = std::fabs(rt->position().x - mCenterToCompare->position().x);
        // Nearest band first, so d = 5 already takes the second. From 65 on no band matches, and
        // the last target scale, sorting order and centre flag stay.
        if (d < 5) SetBand(CENTRED_SCALE, 4, true);
        else if (d < 25) SetBand(1, 3, false);
        else if (d < 45) SetBand(0.8f, 3, false);
        else if (d < 65) SetBand(0.6f, 3, false);
    }
    const engine::Vector3 scale = rt->localScale();
    rt->SetLocalScale(scale + (mTargetScale - scale) * f);
}

}  // namespace game
