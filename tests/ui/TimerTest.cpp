/*
 * Pins down how a countdown timer behaves when the world is stepped by hand. Elapsed time collects
 * in tick, whole seconds move from there into currenttime, and the callback runs on the frame
 * after currenttime reaches zero. Tests hold timers through engine::Ref, which turns false once
 * the timer is destroyed, and count callbacks in the fixture's fired.
 */
#include "src/ui/Timer.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TimerTest : public ::testing::Test {
protected:
    // The default step of 0.25 is exact in binary, so four frames make exactly one second and the
    // expected values carry no rounding drift.
    void Frames(int n, float seconds = 0.25f) {
        for (int i = 0; i < n; ++i) world.Step(seconds);
    }

    engine::World world;
    int fired = 0;
};

TEST_F(TimerTest, FormatsMinutesUnderAnHourAndWholeHoursAbove) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours appear from 3600 up and do not wrap at a day: 90061 = 25 * 3600 + 61 gives 25:01:01.
    // Fractions are cut, not rounded (59.9 gives 00:59), and negative time shows as zero.
    const Case cases[] = {
        {0, "00:00"},          {307, "05:07"},        {3599, "59:59"},       {3600, "01:00:00"},
        {26 * 3600, "26:00:00"}, {86400 + 1, "24:00:01"}, {90061, "25:01:01"}, {59.9f, "00:59"},
        {-5, "00:00"},
    };
    auto& timer = Timer::Createtimer(1, nullptr, "Format");
    for (const auto& c : cases) {
        timer.ChangeTime(c.seconds);
        EXPECT_EQ(timer.GetFormatedText(), c.text) << c.seconds;
    }
}

TEST_F(TimerTest, FiresOnceInTheFrameAfterTheLastCountedSecondThenGoes) {
    engine::Ref<Timer> timer(Timer::Createtimer(3, [this] { ++fired; }, "Countdown"));
    Frames(12);  // three whole seconds counted
    EXPECT_EQ(fired, 0);
    ASSERT_TRUE(timer);
    EXPECT_FLOAT_EQ(timer->currenttime, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer);
    EXPECT_EQ(engine::GameObject::Find("Countdown"), nullptr);
}

TEST_F(TimerTest, PauseDelaysByThePauseAndKeepsTheFraction) {
    engine::Ref<Timer> timer(Timer::Createtimer(5, [this] { ++fired; }, "Paused"));
    Frames(10);  // 2.5 s
    timer->Pausetime();
    Frames(40);  // 10 s
    // 2.5 s ran before the pause: two whole seconds left the count at 3 and the half stayed in
    // tick. The ten paused seconds added nothing.
    EXPECT_FLOAT_EQ(timer->currenttime, 3);
    EXPECT_FLOAT_EQ(timer->tick, 0.5f);
    timer->Resumetime();
    // The kept 0.5 plus 2.5 s makes the three seconds still owed, so the count is at zero but the
    // callback waits one more frame.
    Frames(10);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, KeepsPaceWithTheClockAtSixtyFramesASecond) {
    // The overshoot of the frame that completes a second counts toward the next one.
    engine::Ref<Timer> timer(Timer::Createtimer(60, [this] { ++fired; }, "Minute"));
    int frames = 0;
    // The frame cap ends the loop if the timer never fires.
    while (!fired && frames < 10000) {
        world.Step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(fired, 1);
    // 3600 frames for the minute plus one to fire; the margin of 2 absorbs rounding in 1/60.
    EXPECT_NEAR(frames, 3601, 2);

    // A long frame counts every second it took.
    engine::Ref<Timer> slow(Timer::Createtimer(10, nullptr, "Slow"));
    world.Step(3.5f);
    EXPECT_FLOAT_EQ(slow->currenttime, 7);
    EXPECT_FLOAT_EQ(slow->tick, 0.5f);
}

TEST_F(TimerTest, DestroyTimeEndsWithoutCallbackAndChangeTimeToZeroFiresNextFrame) {
    engine::Ref<Timer> stopped(Timer::Createtimer(2, [this] { ++fired; }, "Stopped"));
    Frames(2);
    stopped->DestroyTime();
    // Runs well past the two seconds the timer had, so a late callback would show up in fired.
    Frames(20);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(stopped);

    engine::Ref<Timer> cut(Timer::Createtimer(100, [this] { ++fired; }, "Cut"));
    cut->ChangeTime(0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

// Added as a bare component with no callback, the timer survives at zero instead of destroying
// itself.
TEST_F(TimerTest, TimerWithoutEventWaitsAtZero) {
    auto& go = engine::GameObject::Create("Bare");
    engine::Ref<Timer> timer(go.AddComponent<Timer>());
    Frames(8);
    ASSERT_TRUE(timer);
    EXPECT_FLOAT_EQ(timer->currenttime, 0);
}

}  // namespace
}  // namespace game
