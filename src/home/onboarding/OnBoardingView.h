#pragma once

#include "src/home/HomeSpinner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <string>

namespace game {

class HomeView;

// The new user's tour of the home screen, on the home's top canvas: a welcome panel, then a
// pointing hand with a caption at the Rewards tab, the daily coins, the free pack and the
// Activities tab. The step lives on the server (on_boarding_step_count_v2), so a tour left
// half-way resumes; passing the last step ends it for good (on_boarding_v2 = 1).
class OnBoardingView : public engine::Behaviour {
public:
    static constexpr int LAST_STEP = 6;
    static constexpr int END_STEP_COUNT = 11;
    static constexpr float START_DELAY = 3;
    static constexpr float DIM_ALPHA = 205 / 255.0f;
    static constexpr float SKIP_GUARD_SECONDS = 1;
    // How often a shown or waiting hand looks whether another screen covers its target.
    static constexpr float COVER_CHECK_SECONDS = 0.25f;

    // The tour on screen, or null; home features ask it which tap the tour waits for.
    static OnBoardingView* Active() { return _active; }
    // The active tour's next step; nothing without a tour.
    static void NextStep() {
        if (_active) _active->NextStepButtonAction();
    }
    // The step of the tour on screen; 0 without one.
    static int CurrentStep() { return _active ? _active->stepCount : 0; }

    // A home feature that takes its step's tap itself registers its target (a button) while
    // shown, and calls NextStepButtonAction once its action is done. The hand and caption then
    // stand beside the target, and a tap on them does the target's action. A step without a
    // target is advanced by a tap on the hand.
    // The hand and caption keep clear of `clearOf` (the target's tile), or of the target itself.
    static void RegisterStepTarget(int step, engine::GameObject& target, engine::GameObject* clearOf = nullptr) {
        _targets[step] = {engine::Ref(&target), engine::Ref(clearOf ? clearOf : &target)};
    }

    // The buttons and the home features at their step.
    void NextStepButtonAction();
    void StartButtonAction();
    void SkipButtonAction();
    void BackStepButtonAction();
    void StartZarvoButtonAction();
    // A tap on the hand: the step's own target's action when there is one.
    void HandTapAction();

    void Show();
    void EnableHand();
    void SetHandPosition();
    void HideAll();
    static void FireAnalytics(int step);

    // Set by the template.
    engine::Ref<engine::GameObject> step1;
    engine::Ref<engine::GameObject> go_skipButton;
    engine::Ref<engine::GameObject> go_nextButton;
    engine::Ref<engine::GameObject> go_backButton;
    engine::Ref<engine::GameObject> go_startButton;
    engine::Ref<engine::GameObject> go_tutorialHand;
    engine::Ref<engine::Text> tutorialHandText;
    engine::Ref<engine::Image> bg;

    int stepCount = 0;
    engine::Ref<HomeView> view;
    bool pressed = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Sends stepCount; on success the record takes it and then runs.
    void SendStep(std::function<void()> onSuccess);
    void ChangeBool() { pressed = false; }
    // Hides the tour and tells the server it is finished.
    void EndTour();
    void SetDimming(bool on);
    void SetModuleScrolling(bool on);
    engine::GameObject* StepTarget() const;
    // Whether something other than the tour lies over the step's target, where a tap would land.
    bool TargetCovered() const;
    // The hand at the target's edge and the caption beyond it, inside the tour's rectangle.
    void PlaceBeside(const engine::GameObject& target, engine::GameObject* hand, engine::GameObject* box);

    static inline OnBoardingView* _active = nullptr;
    struct StepTargetRef {
        engine::Ref<engine::GameObject> button, clearOf;
    };
    static inline std::map<int, StepTargetRef> _targets;
    HomeSpinner _spinner;
};

}  // namespace game
