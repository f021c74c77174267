#include "src/core/navigation/TransitionAnimation.h"

#include "src/core/navigation/NavigationController.h"
#include "src/core/navigation/NavigationServices.h"
#include "src/core/navigation/UIManager.h"

#include "engine/core/World.h"

namespace game {

void TransitionAnimation::Awake() {
    IsTransisionComplete = true;
    NavigationServices::Current().PlaySound(ESoundEffect::screen_Transition);
    // Registered with the navigation frame, so that it knows a transition runs and the main
    // screen hears when it has ended.
    if (UIManager* ui = UIManager::Instance(); ui && ui->UINatigationController()) {
        ui->UINatigationController()->transitionAnimation = this;
        SetNavigationController(ui->UINatigationController());
    }
    if (!transitionAnimator) return;
    _loopEvent = transitionAnimator->RegisterEvent(LOOP_EVENT, [this](const engine::AnimationEvent&) {
        OnStartLoopAnimation();
    });
    _completionEvent = transitionAnimator->RegisterEvent(COMPLETION_EVENT, [this](const engine::AnimationEvent&) {
        OnAnimationCompletion();
    });
}

void TransitionAnimation::OnDestroy() {
    OnTransitionLoopStarted.Clear();
    OnTransitionCompleted.Clear();
}

void TransitionAnimation::TriggerEnd() {
    if (transitionAnimator) transitionAnimator->SetTrigger(END_TRIGGER);
}

void TransitionAnimation::SetNavigationController(NavigationController* controller) { _controller = controller; }

void TransitionAnimation::Uncover() { _uncovered = true; }

void TransitionAnimation::OnStartLoopAnimation() {
    if (isLoopAnimationStarted) return;
    isLoopAnimationStarted = true;
    OnTransitionLoopStarted.Raise();
}

void TransitionAnimation::OnAnimationCompletion() {
    IsTransisionComplete = false;
    // The controller is checked against the running one: a test or a later run may have
    // replaced the UIManager since it registered.
    UIManager* ui = UIManager::Instance();
    if (_controller && ui && ui->UINatigationController() == _controller) _controller->TransitionCompleted();
    OnTransitionCompleted.Raise();
    engine::Destroy(gameObject());
}

}  // namespace game
