#include "engine/net/CurlHttpClient.h"

#include "tests/engine/net/RawListener.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

constexpr int IN_FLIGHT = 100;

// The per-frame Poll while requests are out and nothing arrives: each request has connected
// to a server that never answers.
void BM_PollWithStalledRequests(benchmark::State& state) {
    nettest::RawListener silent;
    engine::CurlHttpClient client;
    int calls = 0;
    for (int i = 0; i < IN_FLIGHT; ++i) {
        engine::HttpRequest request;
        request.url = silent.Url("/stalled");
        request.timeoutSeconds = 600;
        client.Start(std::move(request), [&calls](engine::HttpResult) { ++calls; });
    }
    // Lets every connection open and send its request before timing starts.
    for (int i = 0; i < 100; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (auto _ : state) client.Poll();
    if (calls != 0) state.SkipWithError("a stalled request ended");
}
BENCHMARK(BM_PollWithStalledRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
