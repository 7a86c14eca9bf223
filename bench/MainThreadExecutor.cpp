// The main-thread executor's cost per action: 100,000 actions queued with ExecuteInUpdate and drained by one frame,
// against a plain std::vector<std::function<void()>> filled and run the same way, measured in the same run. A second
// case queues the same number from four threads at once while the main thread waits, then drains them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "bench/support/Timing.h"
#include "core/engine/MainThreadExecutor.h"
#include "platform/loop/Host.h"

namespace {

using Orvane::Tools::Engine::MainThreadExecutor;
using platform::Host;

constexpr int kActions = 100000;

// One round of the plain vector: push every action, then run them in order.
void PlainVectorRound(std::vector<std::function<void()>>& queue, int64_t& counter) {
    for (int i = 0; i < kActions; ++i) queue.emplace_back([&counter] { ++counter; });
    for (auto& action : queue) action();
    queue.clear();
}

// Seconds per action of the plain vector, from enough rounds to be steady.
double PlainVectorSecondsPerAction() {
    static const double seconds = [] {
        int64_t counter = 0;
        std::vector<std::function<void()>> queue;
        constexpr int kRounds = 40;
        for (int i = 0; i < kRounds / 4; ++i) PlainVectorRound(queue, counter);  // warm-up
        const auto begun = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) PlainVectorRound(queue, counter);
        const double elapsed = bench::SecondsSince(begun);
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
    for (auto _ : state) PlainVectorRound(queue, counter);
    Report(state, std::chrono::steady_clock::now() - begun);
    benchmark::DoNotOptimize(counter);
}

// Each iteration has `queue` put kActions actions (each adding one to the counter it is given) in the executor's
// queue, then runs one frame to drain them; every action must have run by the end.
template <typename Queue>
void QueueThenDrain(benchmark::State& state, Queue&& queue) {
    Host host;
    MainThreadExecutor::initEngineThread();
    host.StepFrames(2);
    int64_t counter = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        queue(counter);
        host.RunFrame();
    }
    Report(state, std::chrono::steady_clock::now() - begun);
    if (counter != state.iterations() * kActions) state.SkipWithError("actions were lost");
}

void BM_QueueAndDrain(benchmark::State& state) {
    QueueThenDrain(state, [](int64_t& counter) {
        for (int i = 0; i < kActions; ++i) MainThreadExecutor::ExecuteInUpdate([&counter] { ++counter; });
    });
}

void BM_QueueFromFourThreadsAndDrain(benchmark::State& state) {
    constexpr int kThreads = 4;
    QueueThenDrain(state, [](int64_t& counter) {
        std::vector<std::thread> producers;
        for (int t = 0; t < kThreads; ++t) {
            producers.emplace_back([&counter] {
                for (int i = 0; i < kActions / kThreads; ++i) {
                    MainThreadExecutor::ExecuteInUpdate([&counter] { ++counter; });
                }
            });
        }
        for (auto& producer : producers) producer.join();
    });
}

BENCHMARK(BM_PlainVector)->Name("PlainVector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueAndDrain)->Name("ExecuteInUpdateThenOneFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueueFromFourThreadsAndDrain)->Name("FourProducerThreadsThenOneFrame")->Unit(benchmark::kMillisecond);

}  // namespace
