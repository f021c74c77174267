/*
 * Covers the life of a tween from its first tick to its end: easing, loops, delays, callbacks,
 * pausing, killing and odd durations. Tweens advance only inside World::Step, so each test makes
 * one, runs a chosen number of frames and compares the value and the callback counts. Most times
 * are multiples of 0.125 s, which lets many results be compared exactly. Several cases protect the
 * tick loop itself, against callbacks that change tweens and against durations that would never
 * let a frame finish.
 */
#include "tests/engine/anim/TweenFixture.h"

#include "engine/time/Time.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tween_test {
namespace {

// Three frames last 0.375 s, past the 0.3 s duration, so the last tick overshoots and must be
// clamped. The coordinates have no exact binary form, so start + (end - start) could miss the
// target by a rounding error; the final write has to give the target itself.
TEST_F(TweenTest, EveryEaseEndsExactlyOnTheTarget) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        rt.SetAnchoredPosition({3.3f, 7.7f});
        Calls calls;
        auto t = Tweens::MoveAnchored(rt, {100.1f, -50.2f}, 0.3f).SetEase(static_cast<Ease>(i));
        calls.Watch(t);
        Frames(3);
        EXPECT_EQ(rt.anchoredPosition(), (Vector2{100.1f, -50.2f})) << "ease " << i;
        EXPECT_EQ(calls.complete, 1) << "ease " << i;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, ValueFollowsTheEaseOnTheWay) {
    struct Case {
        bool setEase;
        Ease ease;
        int frames;
        float expected;
    };
    const Case cases[] = {
        {true, Ease::Linear, 4, 50},      // 0.5 s of 1 s
        {true, Ease::InOutQuad, 2, 12.5f},  // 0.25 s
        {true, Ease::InQuad, 4, 25},
        {false, Ease::Linear, 4, 75},  // unset: OutQuad
    };
    for (const auto& c : cases) {
        auto t = Tweens::Value(0, 100, 1, [this](float v) { value = v; });
        // Without this call the default curve applies, and the ease in that row serves only the
        // failure message.
        if (c.setEase) t.SetEase(c.ease);
        Frames(c.frames);
        EXPECT_FLOAT_EQ(value, c.expected) << "ease " << static_cast<int>(c.ease);
        // Otherwise this tween would go on writing value during the next case.
        t.Kill();
    }
}

// Twelve frames are 1.5 s, halfway through the second pass. Restart runs 0 to 10 again and is at
// 5, Yoyo is on its way back at 5, and Incremental runs from 10 to 20 and is at 15.
TEST_F(TweenTest, LoopsRunEachPassAsTheirTypeSays) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 0},  // back to the start
        {LoopType::Incremental, 15, 20},
    };
    for (const auto& c : cases) {
        Calls calls;
        auto t = Linear(0, 10, 1).SetLoops(2, c.type);
        calls.Watch(t);
        Frames(12, 0.125f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf) << static_cast<int>(c.type);
        EXPECT_EQ(calls.step, 1);
        Frames(4, 0.125f);
        EXPECT_EQ(value, c.end) << static_cast<int>(c.type);
        // Frames past the end show that a finished tween fires nothing more.
        Frames(4);
        EXPECT_EQ(calls.step, 2);
        EXPECT_EQ(calls.complete, 1);
        EXPECT_EQ(calls.start, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilledWithCompletion) {
    Calls calls;
    auto t = Linear(0, 10, 0.5f).SetLoops(-1, LoopType::Yoyo);
    calls.Watch(t);
    Frames(41);  // 5.125 s: ten passes and a quarter
    EXPECT_EQ(calls.step, 10);
    EXPECT_EQ(calls.complete, 0);
    EXPECT_TRUE(t.IsPlaying());
    // Ten passes are done, so the eleventh is a forward one and completion lands on 10. An endless
    // tween has no last pass, so the current one decides the end value.
    t.Kill(true);
    EXPECT_EQ(value, 10) << "the forward pass in progress ends";
    EXPECT_EQ(calls.complete, 1);
    t.Kill(true);
    Frames(4);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(TweenTest, CallbacksComeInOrderAndCompletionOnce) {
    std::vector<std::string> log;
    Linear(0, 1, 0.25f)
        .SetDelay(0.25f)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); });
    Frames(1);
    EXPECT_TRUE(log.empty()) << "nothing during the delay";
    // The delay runs out on the second frame, which gives the start and an update at zero. The
    // third and fourth frames give the other two updates, and the fourth also ends the pass. The
    // remaining frames must add nothing.
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "update", "step", "complete"}));
}

// After two frames the value is 25, and a plain kill leaves it there. Completion jumps to the end
// of all the loops, not of the current pass: two Incremental passes end at 200.
TEST_F(TweenTest, KillStopsWhereItIsUnlessToldToComplete) {
    struct Case {
        bool complete;
        LoopType loops;
        float expected;
        int completions;
    };
    const Case cases[] = {
        {false, LoopType::Restart, 25, 0},
        {true, LoopType::Restart, 100, 1},
        {true, LoopType::Yoyo, 0, 1},  // two passes: the last ends at the start
        {true, LoopType::Incremental, 200, 1},
    };
    for (const auto& c : cases) {
        Calls calls;
        auto t = Linear(0, 100, 1).SetLoops(2, c.loops);
        calls.Watch(t);
        Frames(2);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, c.expected) << c.complete << " " << static_cast<int>(c.loops);
        Frames(10);
        EXPECT_EQ(value, c.expected) << "killed tweens stay put";
        EXPECT_EQ(calls.complete, c.completions);
    }
}

// The tween is still in its delay, so it has not read a start value or fired OnStart. Completion
// writes the end and fires OnComplete alone.
TEST_F(TweenTest, KillWithCompletionBeforeTheStartLandsOnTheEnd) {
    rt.SetAnchoredPosition({5, 5});
    Calls calls;
    auto t = Tweens::MoveAnchored(rt, {50, 60}, 1).SetDelay(2);
    calls.Watch(t);
    Frames(1);
    t.Kill(true);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{50, 60}));
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(calls.start, 0);
}

TEST_F(TweenTest, ZeroOrInvalidDurationCompletesOnTheNextTick) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // The previous duration left 7 here, which would hide a tween that never wrote.
        value = -1;
        Calls calls;
        auto t = Linear(0, 7, duration);
        calls.Watch(t);
        EXPECT_EQ(value, -1) << "nothing before the tick";
        Frames(1);
        EXPECT_EQ(value, 7) << duration;
        EXPECT_EQ(calls.complete, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

// A pass of no length uses up no time, so running passes until the frame's time is spent would
// never return.
TEST_F(TweenTest, EndlessZeroLengthLoopsTakeOnePassAFrame) {
    Calls calls;
    auto t = Linear(0, 7, 0).SetLoops(-1);
    calls.Watch(t);
    Frames(3);
    EXPECT_EQ(calls.step, 3);
    EXPECT_TRUE(t.IsActive());
}

// A 1000 s frame holds about 1e12 passes of 1e-9 s, too many to run one by one. The test asks only
// that some passes are counted and that the growing value stays finite, not how many there are.
TEST_F(TweenTest, TinyDurationsDoNotStallAFrame) {
    Calls calls;
    auto t = Linear(0, 1, 1e-9f).SetLoops(-1, LoopType::Incremental);
    calls.Watch(t);
    Frames(2, 1000);
    EXPECT_GT(calls.step, 0);
    EXPECT_TRUE(std::isfinite(value));
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    // A completion starts the next move of the same target.
    bool chainedDone = false;
    Tweens::MoveAnchored(rt, {10, 0}, 0.25f).OnComplete([&] {
        Tweens::MoveAnchored(rt, {10, 40}, 0.25f).OnComplete([&] { chainedDone = true; });
    });
    // An update kills its own tween; another kills a third one.
    int selfUpdates = 0;
    // Declared before it is assigned because the callback captures the handle by reference and
    // reads it only when the tween ticks.
    Tween self;
    self = Linear(0, 1, 1).OnUpdate([&] {
        ++selfUpdates;
        self.Kill();
    });
    float victim = 0;
    // Made before its killer, so it ticks first and writes 0.234375 on the default curve. Left
    // alive, it would pass 0.5 on the third frame.
    auto victimTween = Tweens::Value(0, 1, 1, [&](float v) { victim = v; });
    Tweens::Value(0, 1, 1, [](float) {}).OnUpdate([&] { victimTween.Kill(); });
    // A completion completes itself again.
    int completions = 0;
    Tween twice;
    // The tween must count as ended before its completion is called, or this kill would complete
    // it again without end.
    twice = Linear(0, 1, 0.125f).OnComplete([&] {
        ++completions;
        twice.Kill(true);
    });

    Frames(6);
    EXPECT_TRUE(chainedDone);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{10, 40}));
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_GT(victim, 0) << "ticked once before the killer, which comes later";
    EXPECT_LT(victim, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, HandleOutlivesItsTweenAndTheCallbacksAreFreed) {
    auto held = std::make_shared<int>(1);
    Tween t = Linear(0, 1, 0.125f);
    // The handle inside the callback makes a cycle of ownership, which is broken only if the tween
    // drops its callbacks when it ends.
    t.OnComplete([held, t] { (void)t; });  // the tween holds a handle on itself
    Frames(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(held.use_count(), 1) << "the ended tween let go of its callbacks";
    // Setters on an ended tween chain as usual but store nothing, so the copy of held dies with
    // the temporary callback.
    t.SetEase(Ease::InBack).SetLoops(3).OnComplete([held] {}).Pause();
    t.Kill(true);
    EXPECT_EQ(held.use_count(), 1);
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

// At scale zero the first two frames move only the tween set to unscaled time. Once the scale is
// 1, two frames bring the other to 0.25 / 0.5 = 0.5, so the frozen frames were not saved up.
TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    engine::Time::SetTimeScale(0);
    float scaled = 0, unscaled = 0;
    Tweens::Value(0, 1, 0.5f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 0.5f);
    engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(scaled, 0.5f);
}

TEST_F(TweenTest, PausedTweenHoldsAndPlayResumes) {
    auto t = Linear(0, 1, 1);
    Frames(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Paused time is lost rather than caught up: the value holds at 0.25, and two more frames
    // after Play give 0.5.
    Frames(4);
    EXPECT_EQ(value, 0.25f);
    t.Play();
    Frames(2);
    EXPECT_EQ(value, 0.5f);
}

}  // namespace
}  // namespace tween_test
