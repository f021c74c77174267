/*
 * Drives an easing control through a stepped world and checks its value, its state and the order
 * of its events. The fixture subscribes to the control's events and turns them into strings, so a
 * test can compare a whole sequence at once. Tests set fields on the control, call Play, advance
 * time with Frames and then read the result. Game time, real time and fixed steps are covered, as
 * are pausing, seeking and copying.
 */
#include "src/ui/EasingControl.h"

#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using PlayState = EasingControl::PlayState;

// A control of 1 s on 0.25 s frames, recording its events.
class EasingControlTest : public ::testing::Test {
protected:
    // The handlers capture this and write to the fixture's own members. The subscriptions go into
    // _subs, which is declared last and so destroyed first, before the lists and the world.
    EasingControlTest() {
        _subs.push_back(control.updateEvent.Subscribe([this](EasingControl& c) {
            ++updates;
            values.push_back(c.currentValue());
        }));
        _subs.push_back(control.loopedEvent.Subscribe([this](EasingControl&) { events.push_back("loop"); }));
        _subs.push_back(control.completedEvent.Subscribe([this](EasingControl&) { events.push_back("done"); }));
        _subs.push_back(control.stateChangeEvent.Subscribe([this](EasingControl& c) {
            events.push_back("state " + std::to_string(static_cast<int>(c.playState())));
        }));
        control.startValue = 0;
        control.endValue = 100;
    }
    // A quarter second is exact in binary, so repeated frames add no rounding error: four of them
    // make exactly one pass of the default control.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }

    engine::World world;
    // Relies on member order: the world is built before the object is created.
    EasingControl& control = engine::GameObject::Create("Control").AddComponent<EasingControl>();
    std::vector<std::string> events;
    std::vector<float> values;
    int updates = 0;

private:
    std::vector<engine::Subscription> _subs;
};

// loopCount counts repeats after the first pass, so 2 means three passes of four frames. Loop
// events come at frames 4 and 8, and frame 12 raises completed in place of a third loop.
TEST_F(EasingControlTest, RepeatRunsOnePassPerLoopThenCompletes) {
    control.loopCount = 2;
    control.Play();
    Frames(11);
    EXPECT_EQ(Count("loop"), 2);
    EXPECT_EQ(Count("done"), 0);
    Frames(1);  // the twelfth frame ends the third pass
    EXPECT_EQ(Count("loop"), 2);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_EQ(control.playState(), PlayState::Stopped);
    EXPECT_EQ(control.loops, 0);
    EXPECT_FLOAT_EQ(control.currentValue(), 100);
    // Eight more frames show that a finished control stays finished.
    Frames(8);
    EXPECT_EQ(Count("done"), 1);
}

// 200 frames are 50 s, so a 1 s pass wraps 50 times, and the last wrap leaves the control playing.
TEST_F(EasingControlTest, NegativeLoopCountNeverCompletes) {
    control.loopCount = -1;
    control.Play();
    Frames(200);
    EXPECT_EQ(Count("done"), 0);
    EXPECT_EQ(Count("loop"), 50);
    EXPECT_TRUE(control.IsPlaying());
}

// One loop here is the way back: frames 1 to 4 climb to 100 and frames 5 to 8 return to 0. At the
// turn the state changes before the loop event is raised, while at the end completed is raised
// before the state goes to stopped.
TEST_F(EasingControlTest, PingPongRunsForwardThenBackAndEndsAtStart) {
    control.loopType = EasingControl::LoopType::PingPong;
    control.loopCount = 1;
    control.Play();
    Frames(4);
    EXPECT_FLOAT_EQ(control.currentValue(), 100);
    EXPECT_EQ(control.playState(), PlayState::Reversing);
    Frames(3);
    EXPECT_FLOAT_EQ(control.currentValue(), 25);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"state 2", "state 3", "loop", "done", "state 0"}));
    EXPECT_FLOAT_EQ(control.currentValue(), 0);
}

TEST_F(EasingControlTest, StopResetReturnsToStartWithOneMoreUpdateConstantKeepsValue) {
    for (auto behaviour : {EasingControl::EndBehaviour::Reset, EasingControl::EndBehaviour::Constant}) {
        control.SeekToBeginning();
        control.endBehaviour = behaviour;
        control.Play();
        Frames(2);
        // Taken after the two frames, so the difference counts just the updates that Stop itself
        // raises.
        const int before = updates;
        control.Stop();
        const bool reset = behaviour == EasingControl::EndBehaviour::Reset;
        EXPECT_EQ(updates - before, reset ? 1 : 0);
        EXPECT_FLOAT_EQ(control.currentValue(), reset ? 0 : 50);
        EXPECT_EQ(control.playState(), PlayState::Stopped);
    }
}

// A seek places the value in proportion to time, while a tick applies the equation. A quarter of
// the way gives 25 by seeking but 12.5 by playing, since 2 * 0.25 * 0.25 is 0.125.
TEST_F(EasingControlTest, SeekIsStraightWhileTicksAreEased) {
    control.equation = EasingEquations::EaseInOutQuad;
    control.duration = 2;
    control.SeekToTime(1);
    EXPECT_FLOAT_EQ(control.currentValue(), 50);
    control.SeekToTime(0.5f);
    EXPECT_FLOAT_EQ(control.currentValue(), 25);
    // The offset is the change made by the last move, here from 50 down to 25.
    EXPECT_FLOAT_EQ(control.currentOffset(), -25);
    // Seek takes seconds, but currentTime is a fraction of the duration. 5 s of 2 s is held at 1.
    control.SeekToTime(5);
    EXPECT_FLOAT_EQ(control.currentTime(), 1);

    control.SeekToBeginning();
    control.Play();
    Frames(2);  // 0.5 s of 2 s
    EXPECT_FLOAT_EQ(control.currentValue(), 12.5f);
    control.SeekToEnd();
    EXPECT_FLOAT_EQ(control.currentValue(), 100);
}

TEST_F(EasingControlTest, ZeroDurationCompletesOnTheFirstTick) {
    control.duration = 0;
    control.Play();
    Frames(1);
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FLOAT_EQ(control.currentValue(), 100);
    // There is no length to divide by here, so the value must still come out as a number.
    control.SeekToTime(0.5f);
    EXPECT_FALSE(std::isnan(control.currentValue()));

    control.loopCount = -1;
    control.loopType = EasingControl::LoopType::PingPong;
    control.Play();
    Frames(4);  // one pass a frame, no hang
    EXPECT_EQ(Count("loop"), 4);
}

// The three paused frames add nothing: time stands at 0.25 and the first frame after Resume brings
// it to 0.5.
TEST_F(EasingControlTest, PauseAndResumeContinueFromTheSameTimeOneFrameLater) {
    control.Play();
    Frames(1);
    control.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(control.currentTime(), 0.25f);
    control.Resume();
    EXPECT_EQ(control.playState(), PlayState::Playing);
    Frames(1);
    EXPECT_FLOAT_EQ(control.currentTime(), 0.5f);
}

TEST_F(EasingControlTest, DeactivationPausesAndActivationResumes) {
    control.Play();
    Frames(1);
    control.gameObject().SetActive(false);
    EXPECT_EQ(control.playState(), PlayState::Paused);
    Frames(2);
    control.gameObject().SetActive(true);
    EXPECT_EQ(control.playState(), PlayState::Playing);
    Frames(1);
    EXPECT_FLOAT_EQ(control.currentTime(), 0.5f);

    // Played while inactive: waits, then starts on activation.
    control.Stop();
    control.SeekToBeginning();
    control.gameObject().SetActive(false);
    // Play on an inactive object cannot tick yet, so it reports paused and activation takes it
    // from there.
    control.Play();
    EXPECT_EQ(control.playState(), PlayState::Paused);
    control.gameObject().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(control.currentTime(), 0.25f);
}

// With a time scale of 0 a playing control in game time does not move, while two real frames still
// add 0.5 s.
TEST_F(EasingControlTest, RealTimeRunsWhileGameTimeStandsStill) {
    engine::Time::SetTimeScale(0);
    control.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(control.currentTime(), 0);
    control.Stop();
    control.timeType = EasingControl::TimeType::Real;
    control.Play();
    Frames(2);
    EXPECT_FLOAT_EQ(control.currentTime(), 0.5f);
    // The time scale is static and would carry over into later tests. The EXPECT checks above do
    // not leave the test on failure, so this line is still reached.
    engine::Time::SetTimeScale(1);
}

TEST_F(EasingControlTest, FixedTimeTicksInWholeSteps) {
    control.timeType = EasingControl::TimeType::Fixed;
    control.Play();
    world.Step(0.05f);  // two steps of 0.02 s, 0.01 s carried
    EXPECT_NEAR(control.currentTime(), 0.04f, 1e-5);
    // The carried 0.01 s and this 0.015 s make 0.025 s, enough for one more step, which takes the
    // total from 0.04 to 0.06.
    world.Step(0.015f);
    EXPECT_NEAR(control.currentTime(), 0.06f, 1e-5);
}

TEST_F(EasingControlTest, CopyTakesSettingsAndStartsStopped) {
    control.duration = 2;
    control.Play();
    Frames(1);
    auto& copy = engine::Instantiate(control);
    EXPECT_EQ(copy.playState(), PlayState::Stopped);
    EXPECT_FLOAT_EQ(copy.duration, 2);
    copy.Play();
    copy.Stop();  // must not stop the original's ticking
    Frames(1);
    // Two frames are 0.5 s of a 2 s duration, which is a fraction of 0.25. A smaller value would
    // mean the copy had cut off the original.
    EXPECT_FLOAT_EQ(control.currentTime(), 0.25f);
}

}  // namespace
}  // namespace game
