/*
 * Tests how an animator moves through its states: exit times, triggers, the comparison of
 * parameters, transitions from any state, direct play, and what holds it still. Tests use the
 * overlay from the fixture or set a small controller of their own, then step the world in frames
 * of 0.125 seconds, a value that adds up exactly in binary. Parameters are set between frames, and
 * their effect is checked after the next ones.
 */
#include "tests/engine/anim/AnimatorFixture.h"

#include "engine/time/Time.h"

namespace animator_test {
namespace {

TEST_F(AnimatorTest, OpeningRunsToItsEndThenLoopsUntilEnd) {
    EXPECT_TRUE(animator.IsInState("Open"));
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Open"));
    // Three frames are 0.375 of the clip's 0.5 seconds, hence 0.75.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    Frames(1);  // the clip's end: exit time 1
    EXPECT_EQ(animator.GetCurrentStateName(), "Loop");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnStartLoopAnimation"})) << "entered at the loop point";
    Frames(8);  // one loop
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"OnStartLoopAnimation", "OnHalfLoop", "OnStartLoopAnimation"}));
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1) << "normalized time counts the loops";
    animator.SetTrigger("End");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Close"));
    // The frame that entered Close did not play it, so its event at 0.5 seconds takes four more
    // frames: three give 0.375, the fourth reaches the end.
    Frames(3);
    EXPECT_EQ(Heard("OnAnimationCompletion"), 0);
    Frames(1);
    EXPECT_EQ(Heard("OnAnimationCompletion"), 1);
    Frames(10);
    EXPECT_EQ(Heard("OnAnimationCompletion"), 1) << "a clip that has ended fires nothing more";
    EXPECT_TRUE(animator.IsInState("Close"));
}

TEST_F(AnimatorTest, TriggerIsSpentByTheTransitionThatTakesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"A"}).AddState({"B"}).AddState({"C"}).AddTrigger("Go");
    c->AddTransition({"A", "B", {{AnimatorConditionMode::If, "Go"}}});
    // Waits for the same trigger. Were the trigger not spent on the way to B, the three frames
    // would carry the animator on to C.
    c->AddTransition({"B", "C", {{AnimatorConditionMode::If, "Go"}}});
    animator.SetController(c);
    animator.SetTrigger("Go");
    Frames(3);
    EXPECT_TRUE(animator.IsInState("B")) << "one trigger, one transition";
    animator.SetTrigger("Go");
    // Set and reset before a frame runs, so no transition gets to see the trigger.
    animator.ResetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("B"));
}

TEST_F(AnimatorTest, LoopingExitTimeWaitsForTheNextPassOfIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Spin", 1, true}).AddState({"Stop"}).AddTrigger("Halt").AddTrigger("Now");
    c->AddTransition({"Spin", "Stop", {{AnimatorConditionMode::If, "Halt"}}, true, 0.5f});
    animator.SetController(c);
    Frames(5);  // 0.625: past this loop's exit time
    animator.SetTrigger("Halt");
    // Were the exit time a mere minimum, the first of these frames would already leave Spin, being
    // past 0.5. It must instead be crossed again, at 1.5.
    Frames(6);  // 1.375
    EXPECT_TRUE(animator.IsInState("Spin")) << "the trigger waits for the next 0.5";
    Frames(1);  // 1.5
    EXPECT_TRUE(animator.IsInState("Stop"));
}

TEST_F(AnimatorTest, ConditionsCompareTheirParameters) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Idle"}).AddState({"Shown"}).AddBool("Open").AddInteger("Count", 2).AddFloat("Speed", 0.5f);
    // One row sets a parameter, or leaves its default, and says whether the transition must then
    // be taken.
    struct Case {
        std::string parameter;
        AnimatorConditionMode mode;
        float threshold;
        std::function<void(Animator&)> set;
        bool switches;
    };
    // The rows for Count pin the edges: with the default of 2, Greater than 2 fails and Equals 2
    // holds. Rows with an empty setter rely on the defaults, even right after a row that changed
    // the same parameter.
    const Case cases[] = {
        {"Open", AnimatorConditionMode::If, 0, [](Animator& a) { a.SetBool("Open", true); }, true},
        {"Open", AnimatorConditionMode::If, 0, [](Animator&) {}, false},
        {"Open", AnimatorConditionMode::IfNot, 0, [](Animator&) {}, true},
        {"Open", AnimatorConditionMode::IfNot, 0, [](Animator& a) { a.SetBool("Open", true); }, false},
        {"Count", AnimatorConditionMode::Greater, 2, [](Animator& a) { a.SetInteger("Count", 3); }, true},
        {"Count", AnimatorConditionMode::Greater, 2, [](Animator&) {}, false},
        {"Count", AnimatorConditionMode::Less, 2, [](Animator& a) { a.SetInteger("Count", 1); }, true},
        {"Count", AnimatorConditionMode::Equals, 2, [](Animator&) {}, true},
        {"Speed", AnimatorConditionMode::Greater, 0.75f, [](Animator& a) { a.SetFloat("Speed", 0.8f); }, true},
        {"Speed", AnimatorConditionMode::Less, 0.25f, [](Animator&) {}, false},
        {"Speed", AnimatorConditionMode::Equals, 0.5f, [](Animator&) {}, true},
    };
    for (const auto& k : cases) {
        // Each row gets its own copy, so transitions don't pile up, and setting it puts the
        // animator back in Idle with default parameters. The setter must therefore run after
        // SetController.
        auto controller = std::make_shared<AnimatorController>(*c);
        controller->AddTransition({"Idle", "Shown", {{k.mode, k.parameter, k.threshold}}});
        // A rejected transition would also leave the animator in Idle, and rows that expect no
        // switch would pass for the wrong reason.
        ASSERT_EQ(controller->transitions().size(), 1u);
        animator.SetController(controller);
        k.set(animator);
        Frames(1);
        EXPECT_EQ(animator.IsInState("Shown"), k.switches) << k.parameter << " " << static_cast<int>(k.mode);
    }
}

TEST_F(AnimatorTest, BoolDrivesTheStateBothWays) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Closed"}).AddState({"Opened"}).AddBool("Open");
    c->AddTransition({"Closed", "Opened", {{AnimatorConditionMode::If, "Open"}}});
    c->AddTransition({"Opened", "Closed", {{AnimatorConditionMode::IfNot, "Open"}}});
    animator.SetController(c);
    animator.SetBool("Open", true);
    // More frames than the switch needs, to show that the bool stays true and holds the state.
    Frames(3);
    EXPECT_TRUE(animator.IsInState("Opened"));
    EXPECT_TRUE(animator.GetBool("Open")) << "a bool is not spent";
    animator.SetBool("Open", false);
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Closed"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Idle"}).AddState({"Alert", 1, true}).AddBool("Danger");
    c->AddTransition({std::string(AnimatorController::ANY_STATE), "Alert", {{AnimatorConditionMode::If, "Danger"}}});
    animator.SetController(c);
    animator.SetBool("Danger", true);
    Frames(4);
    EXPECT_TRUE(animator.IsInState("Alert"));
    // The first frame enters Alert and the other three play 0.375 of its one second. A restart in
    // each frame would keep the time near 0.
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.375f) << "entered once, then played on";
}

TEST_F(AnimatorTest, PlayEntersAStateByName) {
    // The start is a fraction of the clip: half of 0.5 seconds is 0.25, and the two frames below
    // play the other 0.25 up to the event at the end.
    animator.Play("Close", 0.5f);
    EXPECT_TRUE(animator.IsInState("Close"));
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
    Frames(2);
    EXPECT_EQ(Heard("OnAnimationCompletion"), 1);
    animator.Play("Loop");
    Frames(1);
    EXPECT_EQ(Heard("OnStartLoopAnimation"), 1);
    // An unknown name changes nothing, so the animator stays in Loop.
    animator.Play("NoSuchState");
    EXPECT_TRUE(animator.IsInState("Loop"));
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsNormalButNotUnscaledAnimators) {
    auto& other = GameObject::Create("Unscaled");
    auto& unscaled = other.AddComponent<Animator>();
    unscaled.SetController(animator.controller());
    unscaled.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    engine::Time::SetTimeScale(0);
    // Four frames are 0.5 seconds, the whole of Open, so the unscaled animator moves on while the
    // other has not left its start.
    Frames(4);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(animator.normalizedTime(), 0);
    EXPECT_TRUE(unscaled.IsInState("Loop"));
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsStandStill) {
    animator.SetEnabled(false);
    Frames(4);
    EXPECT_EQ(animator.normalizedTime(), 0);
    animator.SetEnabled(true);
    go.SetActive(false);
    Frames(4);
    EXPECT_EQ(animator.normalizedTime(), 0);
    go.SetActive(true);
    // Two frames give 0.25 of 0.5 seconds. A higher value would mean that the frames spent
    // disabled or inactive were caught up.
    Frames(2);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

}  // namespace
}  // namespace animator_test
