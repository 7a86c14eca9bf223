// The main-thread executor's cost per action: 100,000 actions queued with ExecuteInUpdate and drained by one frame,
// against a plain std::vector<std::function<void()>> filled and run the same way, measured in the same run. A second
// case queues the same number from four threads at once while the main thread waits, then drains them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "core/engine/MainThreadExecutor.h"
#include "platform/loop/Host.h"

namespace {

using Orvane::Tools::Engine::MainThreadExecutor;
using platform::Host;

constexpr int kActions = 100000;

// Seconds per action of the plain vector: push every action, then run them in order.
double PlainVectorSecondsPerAction() {
    static const double seconds = [] {
        int64_t counter = 0;
        std::vector<std::function<void()>> queue;
        constexpr int kRounds = 40;
        auto round = [&] {
            for (int i = 0; i < kActions; ++i) queue.emplace_back([&counter] { ++counter; });
            for (auto& action : queue) action();
            queue.clear();
        };
        for (int i = 0; i < kRounds / 4; ++i) round();  // warm-up
        const auto begun = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) round();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        benchmark::DoNotOptimize(counter);
        return elapsed / (double(kRounds) * kActions);
    }();
    return seconds;
}

void Report(benchmark::State& state, std::chrono::steady_clock::duration elapsed) {
    const double perAction = std::chrono::duration<double>(elapsed).count() / (double(state.iterations()) * kActions);
    state.counters["ns_per_action"] = perAction * 1e9;
    state.counters["vs_plain_vector"] = perAction / PlainVectorSecondsPerAction();
    state.SetItemsProcessed(state.iterations() * kActions);
}

void BM_PlainVector(benchmark::State& state) {
    int64_t counter = 0;
    std::vector<std::function<void()>> queue;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) queue.emplace_back([&counter] { ++counter; });
        for (auto& action : queue) action();
        queue.clear();
    }
    Report(state, std::chrono::steady_clock::now() - begun);
    benchmark::DoNotOptimize(counter);
}

void BM_QueueAndDrain(benchmark::State& state) {
    Host host;
    MainThreadExecutor::initEngineThread();
    host.StepFrames(2);
    int64_t counter = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i) MainThreadExecutor::ExecuteInUpdate([&counter] { ++counter; });
        host.RunFrame();
    }
    Report(state, std::chrono::steady_clock::now() - begun);
    if (counter != state.iterations() * kActions) state.SkipWithError("actions were lost");
}

void BM_QueueFromFourThreadsAndDrain(benchmark::State& state) {
    constexpr int kThreads = 4;
    Host host;
    MainThreadExecutor::initEngineThread();
    host.StepFrames(2);
    int64_t counter = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t) {
            producers.emplace_back([&counter] {
                for (int i = 0; i < kActions / kThreads; ++i) {
                    MainThreadExecutor::ExecuteInUpdate([&counter] { ++counter; });
                }
            });
        }
        for (auto& producer : producers) producer.join();
        host.RunFrame();
    }
    Report(state, std::chrono::steady_clock::now() - begun);
    if (counter != state.iterations() * kActions) state.SkipWithError("actions were lost");
}

BENCHMARK(BM_PlainVector)->Name("PlainVector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueAndDrain)->Name("ExecuteInUpdateThenOneFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueFromFourThreadsAndDrain)->Name("FourProducerThreadsThenOneFrame")->Unit(benchmark::kMillisecond);

}  // namespace
