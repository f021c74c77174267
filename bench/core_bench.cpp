/*
 * Measures the object world: stepping a frame over many updating objects, and making and
 * destroying a tree of about 200 nodes, from a template or by cloning. Each benchmark sets up its
 * World before its objects. The tree benchmarks step the world after each Destroy, so their
 * figures include a frame.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;

// Its Update is a single addition, so the frame figure is mostly the cost of reaching the objects.
class Spinner : public engine::Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

class Label : public engine::Behaviour {};

// One frame over 10,000 active objects that each have one Update.
void BM_FrameStep10kUpdates(benchmark::State& state) {
    engine::World world;
    auto& root = GameObject::Create("Root");
    for (int i = 0; i < 10000; ++i) GameObject::Create("Node", &root).AddComponent<Spinner>();
    // An untimed first step keeps first-frame work out of the figure.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_FrameStep10kUpdates)->Unit(benchmark::kMicrosecond);

// A 200-node template: 20 rows of a panel with 9 children, each with a component.
GameObject& BuildList(engine::TemplateBuilder& b) {
    auto& root = b.Object("List");
    // One root, 20 rows and 180 cells make 201 nodes.
    for (int row = 0; row < 20; ++row) {
        auto& panel = b.Object(root, "Row");
        for (int i = 0; i < 9; ++i) b.Object(panel, "Cell").AddComponent<Label>();
    }
    return root;
}

void BM_InstantiateDestroy200NodeTemplate(benchmark::State& state) {
    engine::World world;
    engine::Resources::RegisterTemplate("Bench/List", BuildList);
    auto& canvas = GameObject::Create("Canvas");
    for (auto _ : state) {
        GameObject* list = engine::Resources::Instantiate("Bench/List", &canvas);
        engine::Destroy(list);
        world.Step(1.0f / 60);
    }
    // Both tree benchmarks register this name, so each gives it up when done.
    engine::Resources::UnregisterTemplate("Bench/List");
}
BENCHMARK(BM_InstantiateDestroy200NodeTemplate)->Unit(benchmark::kMicrosecond);

// The original is made once, outside the timing, and stays alive, so the steps run with it
// present.
void BM_CloneDestroy200NodeTree(benchmark::State& state) {
    engine::World world;
    engine::Resources::RegisterTemplate("Bench/List", BuildList);
    GameObject* original = engine::Resources::Instantiate("Bench/List");
    for (auto _ : state) {
        engine::Destroy(engine::Instantiate(*original));
        world.Step(1.0f / 60);
    }
    engine::Resources::UnregisterTemplate("Bench/List");
}
BENCHMARK(BM_CloneDestroy200NodeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
