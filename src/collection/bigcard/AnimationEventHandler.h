#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class BigCardView;

// Relays the clip events of a full card's animator: the front coming into view starts a
// card's video, the end of the closing clip tells every full card, and the pack-opening clip
// shows the pack reveal's skip button.
class AnimationEventHandler : public engine::Behaviour {
public:
    static constexpr const char* START_PACK_OPEN = "OnStartPackOpen";
    static constexpr const char* SKIP_BUTTON = "SkipButton";  // the reveal's child it scales
    static constexpr float SKIP_SECONDS = 1;

    void EnablingFront();
    void CardSlideDownCompleted();
    // Scales the skip button of the pack reveal two levels above this object to 1.
    void OnStartPackOpen();

    // Raised when any full card's closing animation has ended.
    static inline engine::Event<> OnCardSlideDownCompleted;

    engine::Ref<BigCardView> mBigCardViewInstance;  // set by the template
    engine::Ref<engine::Animator> animator;         // set by the template, else the object's

protected:
    void Awake() override;

private:
    engine::Subscription _front, _slide, _pack;
};

}  // namespace game
