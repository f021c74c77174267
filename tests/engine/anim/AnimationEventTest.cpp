/*
 * Tests how clip events reach their handlers, mostly on the fixture's overlay machine, whose Loop
 * state lasts one second with events at 0 and 0.5. Big steps pass several events in one frame, and
 * handlers destroy, deactivate or redirect the animator in the middle of it. Other tests cover
 * event arguments, cloned objects and clips with unusable numbers.
 */
#include "tests/engine/anim/AnimatorFixture.h"

#include "engine/core/Instantiate.h"

#include <cmath>
#include <limits>

namespace animator_test {
namespace {

TEST_F(AnimatorTest, LargeStepFiresEveryPassedEventInOrder) {
    animator.Play("Loop", 0.25f);
    Frames(1, 2.5f);  // 0.25 -> 2.75 loops, with the entry
    // The step passes 0.5, 1, 1.5, 2 and 2.5, hence five events. The one at 0 is not fired first,
    // because play starts behind it at 0.25.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnHalfLoop", "OnStartLoopAnimation", "OnHalfLoop",
                                                        "OnStartLoopAnimation", "OnHalfLoop"}));
}

TEST_F(AnimatorTest, HandlerMayDestroyTheObjectMidTick) {
    auto& survivor = GameObject::Create("Other").AddComponent<Animator>();
    survivor.SetController(animator.controller());
    // Once this has run, go, animator and listener must not be used again, so the rest of the test
    // looks at survivor and the world alone.
    listener.reaction = [this](const AnimationEvent&) { World::Current().DestroyNow(go); };
    animator.Play("Loop", 0.25f);
    Frames(1, 2.5f);
    // Survivor went from Open to Loop in the same frame, so the destruction did not cut the other
    // animator's update short.
    EXPECT_TRUE(survivor.IsInState("Loop"));
    Frames(2);
}

TEST_F(AnimatorTest, HandlerThatDeactivatesOrRedirectsStopsTheRestOfTheFrame) {
    listener.reaction = [this](const AnimationEvent& e) {
        if (e.functionName == "OnHalfLoop") go.SetActive(false);
    };
    animator.Play("Loop", 0.25f);
    Frames(1, 2.5f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnHalfLoop"}));

    listener.heard.clear();
    // Close lasts half a second. If the rest of the 2.5 second frame were played in it,
    // OnAnimationCompletion would be heard as well.
    listener.reaction = [this](const AnimationEvent&) { animator.Play("Close"); };
    go.SetActive(true);
    animator.Play("Loop", 0.25f);
    Frames(1, 2.5f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnHalfLoop"}));
    EXPECT_TRUE(animator.IsInState("Close"));
}

TEST_F(AnimatorTest, HandlersGetTheEventArgumentsAndUnknownNamesAreReportedOnce) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Pulse", 0.25f, true, 1, {{0.125f, "OnPulse", "coins", 1.5f, 7}, {0.125f, "Nobody"}}});
    animator.SetController(c);
    AnimationEvent got;
    auto sub = animator.RegisterEvent("OnPulse", [&](const AnimationEvent& e) { got = e; });
    testing::internal::CaptureStderr();
    // Eight frames make one second, which is four loops of the 0.25 second clip, so the event
    // without a handler is passed repeatedly.
    Frames(8);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.stringParameter, "coins");
    EXPECT_EQ(got.floatParameter, 1.5f);
    EXPECT_EQ(got.intParameter, 7);
    // First and last position agree when the name occurs once, but also when it is absent; the
    // next check rules that out.
    EXPECT_EQ(err.find("Nobody"), err.rfind("Nobody")) << err;
    EXPECT_NE(err.find("Nobody"), std::string::npos);
    sub.Release();
    got = {};
    // Two frames are one full loop, so the event is passed again after the release.
    Frames(2);
    EXPECT_TRUE(got.functionName.empty()) << "a released handler is not called";
}

TEST_F(AnimatorTest, CloneStartsAtTheDefaultStateWithoutTheOriginalsHandlers) {
    Frames(4);
    ASSERT_TRUE(animator.IsInState("Loop"));
    auto& copy = engine::Instantiate(go);
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsInState("Open"));
    // Cleared after cloning, so that only events from the following frames count.
    listener.heard.clear();
    Frames(4);  // the copy reaches its loop point, the original the middle of its loop
    EXPECT_TRUE(copied->IsInState("Loop"));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"OnHalfLoop"})) << "the copy's events stay with the copy";
}

TEST_F(AnimatorTest, MalformedClipsAndHugeStepsPlayWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Tiny", 1e-30f, true, 1, {{0, "OnHalfLoop"}, {nan, "OnHalfLoop"}}})
        .AddState({"Broken", nan, false, -2, {{-5, "OnStartLoopAnimation"}, {99, "OnAnimationCompletion"}}})
        .AddState({"Empty", 0, true})
        .AddTrigger("Next");
    c->AddTransition({"Tiny", "Broken", {{AnimatorConditionMode::If, "Next"}}, true, nan});
    c->AddTransition({"Broken", "Empty", {}, true, 1});
    c->AddTransition({"Empty", "Tiny", {}, true, 1});
    animator.SetController(c);
    // Tiny can't be left before "Next" is set, so these steps all run on the clip of 1e-30
    // seconds. One second of it would be about 1e30 loops, which is why the number of events per
    // frame needs a limit.
    for (float dt : {1e30f, std::numeric_limits<float>::infinity(), nan, 0.0f, 1.0f}) {
        world.Step(dt);
        EXPECT_TRUE(std::isfinite(animator.normalizedTime())) << dt;
    }
    EXPECT_LE(Heard("OnHalfLoop"), 4 * 101) << "a frame fires a bounded number of loops";
    animator.SetTrigger("Next");
    Frames(6);
    // Among these states only Broken has events of these names, so hearing either shows that it
    // was entered and that its events at -5 and 99 were not both lost.
    EXPECT_GE(Heard("OnStartLoopAnimation") + Heard("OnAnimationCompletion"), 1);
}

}  // namespace
}  // namespace animator_test
