#pragma once

#include "src/core/routing/BackKey.h"
#include "src/home/spin/SpinWheelRecords.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace game {

// The spin wheel's pop-up for a won card (claimed with its button) and for the preview of a
// pack segment (closed by a downward swipe). Its callback runs once, when it closes.
class SpinwheelPackAndCardsRewards : public engine::Behaviour,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
public:
    static constexpr const char* CLAIM_TRIGGER = "StartClaim";
    static constexpr const char* SELECTED_TRIGGER = "StartSelected";
    static constexpr const char* END_CLAIM_TRIGGER = "EndClaim";
    static constexpr const char* END_SELECTED_TRIGGER = "EndSelected";
    // The moments of the opening and closing animations.
    static constexpr float OPEN_SECONDS = 0.6f;
    static constexpr float CLOSE_SECONDS = 0.5f;

    void SetData(const WheelRewardsData& data, const std::string& trigger, std::function<void()> callback);
    void SetImage(const std::string& imageURL, engine::Ref<engine::Image> image);
    void SetImage(const std::string& imageURL, engine::Ref<engine::Image> image, engine::Ref<engine::Text> glyph,
                  CommonRewardType kind);
    void OnClaimClicked();
    // Shows the claim button, except in a preview.
    void OnEnableClaimButton();
    void OnPlayCloseSound();
    void OnDestoryObject();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Set by the template.
    engine::Ref<engine::Animator> mAnimator;  // may be absent
    engine::Ref<engine::GameObject> mClaimButton, mPack, mCard, mPackSelectedBg, mTextSwipeToClose;
    engine::Ref<engine::Image> mImagePack, mImageCard;
    engine::Ref<engine::Text> mPackGlyph, mCardGlyph;  // the emoji without a picture

    std::string mTrigger;
    engine::Vector2 mStartPosition, mEndPosition;
    std::function<void()> mCallback;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The trigger on the animator, and the animation moments it leads to.
    void Trigger(const std::string& name);

    engine::Subscription _back;
    bool _closing = false;
};

}  // namespace game
