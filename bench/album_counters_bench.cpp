#include "src/collection/album/GroupCounterMerge.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// An album tree of n groups with a counter for each, the counters in reverse order.
void BM_AlbumCounterMerge(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<game::NewGroup> shown(n), tree(n);
    std::vector<game::GroupCounter> counters(n);
    for (int i = 0; i < n; ++i) {
        shown[i]._id = tree[i]._id = "65f0c0ffee" + std::to_string(i);
        counters[n - 1 - i].group_id = shown[i]._id;
        counters[n - 1 - i].cnt = 1 + i % 9;
    }
    for (auto _ : state) {
        game::MergeGroupCounters(shown, counters);
        game::CopyGroupCounts(tree, shown);
        benchmark::DoNotOptimize(tree.data());
    }
}
BENCHMARK(BM_AlbumCounterMerge)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
