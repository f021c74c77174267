#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Scales a carousel item by its distance from a centre marker and draws the centred one on
// top; or, once told to, glides it to a target position at the centred scale.
class ItemSizeController : public engine::Behaviour {
public:
    // From now on the item moves toward centerPosition (its anchored position) at scale 1.2.
    void GroupToCenter(engine::Vector3 centerPosition);

    engine::Ref<engine::RectTransform> rt;
    engine::Vector3 mTargetScale{1, 1, 1};
    engine::Ref<engine::CanvasGroup> mThisCanvasGroup;
    engine::Ref<engine::RectTransform> mCenterToCompare;  // set by the template
    engine::Ref<engine::Canvas> mThisCanvas;
    bool mRepositionsCenter = false;
    engine::Vector3 mTargetCenterPostion;
    bool mIsInCenter = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetBand(float scale, int sortingOrder, bool inCenter);
};

}  // namespace game
