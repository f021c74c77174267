#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace animator_test {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::GameObject;
using engine::World;

// The transition overlay's machine: an opening part, a loop with an event at its loop point,
// and a closing part on "End" with an event at its end.
inline std::shared_ptr<AnimatorController> Overlay() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Open", 0.5f})
        .AddState({"Loop", 1, true, 1, {{0, "OnStartLoopAnimation"}, {0.5f, "OnHalfLoop"}}})
        .AddState({"Close", 0.5f, false, 1, {{0.5f, "OnAnimationCompletion"}}})
        .AddTrigger("End")
        .AddTransition({"Open", "Loop", {}, true, 1})
        .AddTransition({"Loop", "Close", {{AnimatorConditionMode::If, "End"}}});
    return c;
}

// A component of the animated object that hears the clip events it registers for.
class Listener : public engine::Behaviour {
public:
    Listener() = default;
    Listener(const Listener& other) : Behaviour(other) {}  // a copy listens for itself

    std::vector<std::string> heard;
    std::function<void(const AnimationEvent&)> reaction;
    void Listen(const std::string& name) {
        _subscriptions.push_back(GetComponent<Animator>()->RegisterEvent(name, [this](const AnimationEvent& e) {
            heard.push_back(e.functionName);
            if (reaction) reaction(e);
        }));
    }

private:
    std::vector<engine::Subscription> _subscriptions;
};

struct AnimatorTest : ::testing::Test {
    World world;
    GameObject& go = GameObject::Create("Overlay");
    Animator& animator = go.AddComponent<Animator>();
    Listener& listener = go.AddComponent<Listener>();

    void SetUp() override {
        animator.SetController(Overlay());
        for (const char* name : {"OnStartLoopAnimation", "OnHalfLoop", "OnAnimationCompletion"}) listener.Listen(name);
    }
    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(listener.heard.begin(), listener.heard.end(), name));
    }
};

}  // namespace animator_test
