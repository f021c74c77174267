#include "src/ui/IntKeyedPooler.h"
#include "src/ui/LayoutAnchor.h"
#include "src/ui/Panel.h"
#include "src/ui/TableView.h"
#include "src/ui/TableViewCell.h"

#include "engine/core/World.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::GameObject;

constexpr float FRAME = 1.0f / 60;
constexpr int ROW = 100;

// One frame of scrolling a full-screen list of state.range(0) rows of 100 units: the content
// moves 37 units, so a new row comes into view about every third frame. The 100-row list and
// the 100,000-row one scroll over the same 8,000 units, the long one far from its start.
void BM_TableViewScroll(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    engine::World world;
    engine::TemplateBuilder builder;
    auto& canvas = builder.Canvas("Canvas");

    auto& templates = GameObject::Create("Templates");
    templates.SetActive(false);
    auto& cell = GameObject::Create("Cell" + std::to_string(rows), &templates);
    cell.AddComponent<game::LayoutAnchor>();
    cell.AddComponent<game::Panel>();
    cell.AddComponent<game::TableViewCell>();
    builder.Image(cell, "Icon", engine::Color::White(), engine::Centered(80, 80));

    auto& scroll = builder.ScrollList(canvas, "List", engine::Stretch());
    auto& list = scroll.gameObject();
    list.SetActive(false);
    auto& pooler = list.AddComponent<game::IntKeyedPooler>();
    pooler.prefab = engine::Ref<GameObject>(cell);
    auto& table = list.AddComponent<game::TableView>();
    table.cellWidth = ROW;
    long long binds = 0;
    table.cellCountForTableView = [rows](game::TableView&) { return rows; };
    table.willShowCellAtIndex = [&binds](game::TableView&, game::TableViewCell&, int) { ++binds; };
    list.SetActive(true);
    world.Step(FRAME);
    table.Reload();

    const float base = rows > 1000 ? static_cast<float>(rows / 2 * ROW) : 0;
    float offset = 0;
    for (auto _ : state) {
        offset = offset > 8000 ? 0 : offset + 37;
        scroll.content->SetAnchoredPosition({0, base + offset});
        world.Step(FRAME);
    }
    state.counters["cells"] = static_cast<double>(pooler.Collection.size());
    state.counters["binds/frame"] = benchmark::Counter(static_cast<double>(binds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TableViewScroll)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
