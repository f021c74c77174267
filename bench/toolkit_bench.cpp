#include "src/ui/EasingControl.h"
#include "src/ui/RectTransformAnimationExtensions.h"

#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

// 1,000 rectangles each moved by its own anchored-position tweener, back and forth forever;
// one iteration is one frame of the world.
void BM_ThousandTweenersFrame(benchmark::State& state) {
    engine::World world;
    auto& root = engine::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        auto& rt = engine::GameObject::Create("Box", &root).transform();
        auto& tween = game::RectTransformAnimationExtensions::AnchorTo(rt, {100.0f + i, 50, 0}, 0.5f + i * 0.001f);
        tween.loopType = game::EasingControl::LoopType::PingPong;
        tween.loopCount = -1;
    }
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["tweens"] = 1000;
}
BENCHMARK(BM_ThousandTweenersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
