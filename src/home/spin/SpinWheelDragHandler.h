#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

// The page swipe over the spin-wheel panel's strip: a swipe of more than 40 pixels moves the
// strip one page and switches the background; a shorter one puts it back on its page.
class SpinWheelDragHandler : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    static constexpr float SWIPE_PIXELS = 40;
    static constexpr float MOVE_SECONDS = 0.5f;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Puts the strip on a page at once: the second one (regular background) or the first (VIP).
    void ShowPage(bool rightToLeft);

    // Set by the template.
    engine::Ref<engine::GameObject> mSpinWheelContentTrans;
    engine::Ref<engine::GridLayoutGroup> mSpinWheelLayoutGroup;
    engine::Ref<engine::GameObject> mRegularBG, mVIPBG;

    engine::Vector3 mMouseStartPos, mMouseEndPos;
    bool mRightToLeft = false;
    float mMoveX = 0;

protected:
    void OnEnable() override { mRightToLeft = false; }

private:
    float Step() const;
    void ShowBackground(bool regular) const;
};

}  // namespace game
