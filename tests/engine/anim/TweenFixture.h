/*
 * Gives the tween tests a world, one object to animate and a value sink, with time moved by hand
 * through Frames. The default step of 0.125 is exact in binary, so tests can compare times and
 * linear values without drift.
 */
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace tween_test {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using engine::World;

class Owner : public engine::Behaviour {};

// Counts a tween's callbacks.
struct Calls {
    int start = 0, update = 0, step = 0, complete = 0;
    // The callbacks capture this, so the counter must outlive every call the tween makes.
    Tween& Watch(Tween& t) {
        return t.OnStart([this] { ++start; })
            .OnUpdate([this] { ++update; })
            .OnStepComplete([this] { ++step; })
            .OnComplete([this] { ++complete; });
    }
};

struct TweenTest : ::testing::Test {
    World world;
    GameObject& go = GameObject::Create("Card");
    engine::RectTransform& rt = go.transform();
    // Lies outside the values the tests tween through, so it shows that nothing was written.
    float value = -1;

    void Frames(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    Tween Linear(float from, float to, float duration) {
        return Tweens::Value(from, to, duration, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }
};

}  // namespace tween_test
