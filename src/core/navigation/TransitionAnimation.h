#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game {

class NavigationController;

// The overlay of the transition scene: plays its opening, loops until told to end, plays its
// closing and removes itself. Its animation calls back at the loop point and at the end.
class TransitionAnimation : public engine::Behaviour {
public:
    static constexpr const char* END_TRIGGER = "End";
    static constexpr const char* LOOP_EVENT = "OnStartLoopAnimation";
    static constexpr const char* COMPLETION_EVENT = "OnAnimationCompletion";

    // The closing part, on the trigger "End".
    void TriggerEnd();
    // The controller told once the closing has ended.
    void SetNavigationController(NavigationController* controller);
    // The new scene's main screen is in place: the overlay fades off it at once, while the
    // transition itself (input held, the closing) still waits for the screen's ready report.
    void Uncover();
    bool IsUncovered() const { return _uncovered; }
    // Animation events: the loop point (reported once) and the end of the closing.
    void OnStartLoopAnimation();
    void OnAnimationCompletion();

    bool IsTransisionComplete = false;  // true from creation until the closing has ended
    bool isLoopAnimationStarted = false;
    engine::Ref<engine::Animator> transitionAnimator;  // set by the scene
    engine::Event<> OnTransitionLoopStarted;
    engine::Event<> OnTransitionCompleted;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NavigationController* _controller = nullptr;  // lives as long as the UIManager
    bool _uncovered = false;
    engine::Subscription _loopEvent;
    engine::Subscription _completionEvent;
};

}  // namespace game
