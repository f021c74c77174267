/*
 * Runs coroutine tasks and timed callbacks inside a real World and checks in which frame each step
 * happens. The fixture holds the world and one host component; a test starts work on a host,
 * advances time with Frames, and reads the local variables that the task or callback writes by
 * reference. Nothing moves between calls to Step, apart from the part of a task that runs at once
 * inside StartCoroutine, so every expected value follows from counting frames of 0.1 s.
 */
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Task;
using engine::World;

class TaskHost : public engine::Behaviour {};

Task Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await engine::NextFrame{};
    log.push_back("child-end");
}

Task Parent(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("frame");
    co_await Child(log);
    log.push_back("after-child");
    co_await engine::Seconds{0.5f};
    log.push_back("seconds");
}

struct TaskTest : ::testing::Test {
    World world;
    // Members are initialised in order of declaration, so the world already exists when
    // GameObject::Create, which is given no world, runs. Keep world above host.
    TaskHost& host = GameObject::Create("Host").AddComponent<TaskHost>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

TEST_F(TaskTest, RunsToFirstWaitAtOnceThenFrameByFrameWithNestedTasks) {
    std::vector<std::string> log;
    engine::StartCoroutine(host, Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "child-begin"}));
    // One frame ends the child's wait and also resumes the parent, so the newest entry is
    // "after-child" and not "child-end".
    Frames(1);
    EXPECT_EQ(log.back(), "after-child");
    // The half-second wait began in the frame before. Four frames make 0.4 s, which is too little;
    // the fifth reaches 0.5 s.
    Frames(4);
    EXPECT_EQ(log.back(), "after-child");
    Frames(1);
    EXPECT_EQ(log.back(), "seconds");
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

Task WaitBoth(bool& scaled, bool& real) {
    // The real-time wait comes first, so at time scale zero the task gets past it and is then held
    // by the game-time wait.
    co_await engine::RealSeconds{0.3f};
    real = true;
    co_await engine::Seconds{0.1f};
    scaled = true;
}

TEST_F(TaskTest, GameTimeStandsStillAtTimeScaleZeroButRealTimeRuns) {
    bool scaled = false, real = false;
    engine::Time::SetTimeScale(0);
    engine::StartCoroutine(host, WaitBoth(scaled, real));
    Frames(5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    // The time scale is set through a static call, so this also leaves it at 1 for tests that run
    // later.
    engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_TRUE(scaled);
}

Task Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(TaskTest, StopsWithOwnerDeactivationOrDestruction) {
    int ticks = 0;
    engine::StartCoroutine(host, Forever(ticks));
    Frames(3);
    // One tick comes from StartCoroutine itself and one from each of the three frames.
    EXPECT_EQ(ticks, 4);
    host.gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(ticks, 4);

    // The first host is inactive by now, so destruction needs a host of its own.
    auto& other = GameObject::Create("Other").AddComponent<TaskHost>();
    int otherTicks = 0;
    engine::StartCoroutine(other, Forever(otherTicks));
    engine::Destroy(other.gameObject());
    Frames(3);
    EXPECT_EQ(otherTicks, 2) << "one tick in the frame of the destroy, none after";
}

TEST_F(TaskTest, UntilChecksFromNextFrame) {
    bool flag = false, passed = false;
    // The lambda captures nothing and takes its references as parameters, because a coroutine
    // keeps its parameters in its own frame but reaches captures through the lambda object.
    auto task = [](bool& f, bool& p) -> Task {
        co_await engine::Until{[&f] { return f; }};
        p = true;
    };
    // The flag is true before the task starts, so only the rule that the first check waits for a
    // frame can hold it back.
    flag = true;
    engine::StartCoroutine(host, task(flag, passed));
    EXPECT_FALSE(passed);
    Frames(1);
    EXPECT_TRUE(passed);
}

// Starts a wait on a flag from its Start, as a screen does when it appears.
class StartsWaiting : public engine::Behaviour {
public:
    bool* flag = nullptr;
    bool passed = false;

protected:
    // Start dereferences flag, so the pointer must be set after AddComponent and before the first
    // frame.
    void Start() override { engine::StartCoroutine(*this, WaitForFlag(*flag, passed)); }

private:
    static Task WaitForFlag(bool& flag, bool& passed) {
        co_await engine::Until{[&flag] { return flag; }};
        passed = true;
    }
};

TEST_F(TaskTest, UntilHoldsWhileItsPredicateIsFalseWhereverTheTaskStarted) {
    bool fromStartFlag = false;
    auto& fromStart = GameObject::Create("FromStart").AddComponent<StartsWaiting>();
    fromStart.flag = &fromStartFlag;

    // Started between frames, as a tap's handler starts it.
    bool tapFlag = false, tapPassed = false;
    auto tapTask = [](bool& f, bool& p) -> Task {
        co_await engine::Until{[&f] { return f; }};
        p = true;
    };
    engine::StartCoroutine(host, tapTask(tapFlag, tapPassed));

    Frames(5);
    EXPECT_FALSE(fromStart.passed);
    EXPECT_FALSE(tapPassed);
    tapFlag = true;
    Frames(1);
    EXPECT_TRUE(tapPassed);
    EXPECT_FALSE(fromStart.passed);
    fromStartFlag = true;
    Frames(1);
    EXPECT_TRUE(fromStart.passed);
}

TEST_F(TaskTest, InvokeRepeatingAndCancelByName) {
    int once = 0, repeated = 0;
    engine::Invoke(host, "once", 0.25f, [&] { ++once; });
    engine::InvokeRepeating(host, "tick", 0.0f, 1.0f, [&] { ++repeated; });
    // Two frames make 0.2 s, short of the 0.25 s delay; the third makes 0.3 s and the call is due.
    Frames(2);
    EXPECT_EQ(once, 0);
    Frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(engine::IsInvoking(host, "tick"));
    Frames(20);  // 2.3 s: calls at 0.1, 1.1 and 2.1
    EXPECT_EQ(repeated, 3);
    // Left running, the next calls would come at 3.1 s and 4.1 s, both within the 20 frames that
    // follow.
    engine::CancelInvoke(host, "tick");
    Frames(20);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(once, 1);
}

}  // namespace
