#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;

// A 1080x1920 canvas of 5,000 images: 50 rows of a row panel with 99 tiles.
GameObject& BuildTiles(engine::TemplateBuilder& b) {
    auto& canvas = b.Canvas("Canvas");
    for (int row = 0; row < 50; ++row) {
        auto& panel = b.Panel(canvas, "Row", engine::Anchored({0, 1}, {1, 1}, {0.5f, 1}, {0, -38.0f * row}, {0, 38}));
        for (int i = 0; i < 99; ++i)
            b.Image(panel, "Tile", engine::Color::White(),
                    engine::Anchored({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10.9f * i, 0}, {10, 36}));
    }
    return canvas;
}

// A hit test over the canvas: the first after a layout change collects the targets.
void BM_HitTest5kNodes(benchmark::State& state) {
    engine::World world;
    engine::TemplateBuilder builder;
    BuildTiles(builder);
    world.Step(1.0f / 60);
    auto& events = engine::EventSystem::current();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7.3f;
        benchmark::DoNotOptimize(events.RaycastTop({x, 960}));
    }
}
BENCHMARK(BM_HitTest5kNodes)->Unit(benchmark::kMicrosecond);

// The same after every move of a tile, so each test collects the targets again.
void BM_HitTest5kNodesAfterLayoutChange(benchmark::State& state) {
    engine::World world;
    engine::TemplateBuilder builder;
    auto& canvas = BuildTiles(builder);
    world.Step(1.0f / 60);
    auto& events = engine::EventSystem::current();
    auto& tile = canvas.GetChild(0).GetChild(0).transform();
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7.3f;
        tile.SetAnchoredPosition({x, 0});
        benchmark::DoNotOptimize(events.RaycastTop({x, 960}));
    }
}
BENCHMARK(BM_HitTest5kNodesAfterLayoutChange)->Unit(benchmark::kMicrosecond);

}  // namespace
