/*
 * Tests a delayed call that runs as a coroutine on a host component and counts game time, not real
 * time. The fixture steps the world by 0.1 seconds a frame and notes the frame in which the
 * callback fires.
 */
#include "src/base/HelperMethods.h"

#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

class Host : public engine::Behaviour {};

struct CallAfterTest : ::testing::Test {
    // Declared before the host, because the host is created in it.
    engine::World world;
    Host& host = engine::GameObject::Create("Host").AddComponent<Host>();
    // The frame (1 = the first step after the start) of each call.
    std::vector<int> calls;
    int frame = 0;

    void Start(float seconds) {
        engine::StartCoroutine(host, HelperMethods::CallAfter(seconds, [this] { calls.push_back(frame); }));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            world.Step(0.1f);
        }
    }
};

TEST_F(CallAfterTest, CallsOnceWhenTheGameTimeHasPassed) {
    struct Case {
        float seconds;
        int frame;
    };
    // With steps of 0.1, a wait of 0.25 is over at the third frame, when 0.3 has passed. Negative
    // and NaN waits behave like zero.
    const std::vector<Case> cases = {
        {0.0f, 1},  // the next frame, never at once
        {-3.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
        {0.25f, 3},
        {0.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        calls.clear();
        frame = 0;
        Start(c.seconds);
        EXPECT_TRUE(calls.empty()) << "called at once";
        Frames(10);
        EXPECT_EQ(calls, std::vector<int>{c.frame});
    }
}

TEST_F(CallAfterTest, WaitsWhileGameTimeIsPaused) {
    Start(0.2f);
    engine::Time::SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1);
    Frames(2);
    // Ten paused frames add nothing; two running ones then make up the 0.2 seconds, hence frame
    // 12.
    EXPECT_EQ(calls, std::vector<int>{12});
}

TEST_F(CallAfterTest, NeverCallsOnceItsOwnerIsGone) {
    Start(0.2f);
    engine::Destroy(host.gameObject());
    Frames(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CallAfterTest, AnEmptyCallbackIsHarmless) {
    engine::StartCoroutine(host, HelperMethods::CallAfter(0, {}));
    Frames(2);
    // The coroutine must also finish, not merely avoid the empty call.
    EXPECT_EQ(world.scheduler().RunningCount(), 0u);
}

}  // namespace
}  // namespace game
