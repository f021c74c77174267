#pragma once

#include "src/ui/SwipeDirectionHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/NotCopied.h"

#include <vector>

namespace game {

class CardsGroupController;
class StorePackAnimationHandler;

// The events of the pack reveal's opening clip: the pack is cut, squeezed, lets its cards out
// and ends.
class CardPackPanelControllerAnimationEventHandler : public engine::Behaviour {
public:
    static constexpr const char* LOOP_STATE = "Cardpack_Loop";

    void OnStartPackOpen();
    void OnPlayPackCuttingSound();
    void OnLoopTrigger();
    void PackSquezingDownAnimationStart();
    void PackSquezingDownAnimationMid();
    void StorePackAnimationEnd();
    // Also the skip: "CardsEnd" and the end of the reveal at once.
    void OnPackOpeningEnd();

    // Set by the template.
    engine::Ref<engine::Animator> mAnimationsControler;
    engine::Ref<StorePackAnimationHandler> storePackAnimationHandler;
    engine::Ref<SwipeDirectionHelper> swipeDirectionHelper;
    engine::Ref<CardsGroupController> mCardsGroupController;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::detail::NotCopied<std::vector<engine::Subscription>> _events;
};

// The events of the clip in which the cards come out of the pack.
class CardsGroupController : public engine::Behaviour {
public:
    void PopupMid();
    void PopupFinished();

    // Set by the template.
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<CardPackPanelControllerAnimationEventHandler> mPanelControler;
    engine::Ref<StorePackAnimationHandler> mStorePackAnimationHandler;

protected:
    void Awake() override;

private:
    engine::detail::NotCopied<std::vector<engine::Subscription>> _events;
};

// The sound of the rarity panel's insert and limited texts, raised by its clips.
class PackOpeningTextSound : public engine::Behaviour {
public:
    void PlayTextSound();

    engine::Ref<engine::Animator> animator;  // set by the template

protected:
    void Awake() override;

private:
    engine::detail::NotCopied<engine::Subscription> _event;
};

// A tap on the card stack: the swipe helper tells a tap (flip the front card) from a swipe.
class RevealTapTarget : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override {
        if (swipeDirectionHelper) swipeDirectionHelper->OnEvent();
    }

    engine::Ref<SwipeDirectionHelper> swipeDirectionHelper;  // set by the template
};

}  // namespace game
