// WeightedRandomizer draws from a pool of 1,000 entries of random weights, against a linear scan that subtracts each
// weight from the dice in turn over the same entries, in the same run. Both take their dice from a seeded generator.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/Timing.h"
#include "core/collections/WeightedRandomizer.h"
#include "platform/random/RandomGenerator.h"

namespace {

using Orvane::Tools::Class::WeightedRandomizer;
using platform::RandomGenerator;

constexpr int kEntries = 1000;

// The fixed seed gives every call the same weights, so separately made pools are comparable. Each
// item is its own index.
WeightedRandomizer<int> MakePool() {
    RandomGenerator weights(17);
    WeightedRandomizer<int> pool;
    for (int i = 0; i < kEntries; ++i) pool.Add(weights.NextDouble() * 10, i);
    return pool;
}

// With weights 2, 5, 3 and a dice of 6, the first entry fails (6 is not below 2) and leaves 4,
// which is below 5, so the second item is returned. The strict comparison means a zero weight
// cannot be hit by a dice of zero or more.
int LinearScan(const WeightedRandomizer<int>& pool, RandomGenerator& random) {
    double dice = pool.RandomDice(&random);
    int last = 0;
    for (const auto& entry : pool) {
        if (dice < entry.Weight) return entry.Item;
        dice -= entry.Weight;
        // Remembers the last entry that could be drawn, for when rounding in the subtractions
        // carries the dice past the end. An empty pool gives 0.
        if (entry.Weight > 0) last = entry.Item;
    }
    return last;
}

// Measured once per process, after 250,000 untimed draws. The sum is passed to DoNotOptimize so
// that the compiler cannot drop the scans as unused.
double LinearScanSecondsPerDraw() {
    static const double seconds = [] {
        const auto pool = MakePool();
        RandomGenerator random(1);
        constexpr int kDraws = 1000000;
        int64_t sum = 0;
        for (int i = 0; i < kDraws / 4; ++i) sum += LinearScan(pool, random);  // warm-up
        const auto begun = std::chrono::steady_clock::now();
        for (int i = 0; i < kDraws; ++i) sum += LinearScan(pool, random);
        benchmark::DoNotOptimize(sum);
        return bench::SecondsSince(begun) / kDraws;
    }();
    return seconds;
}

template <class Draw>
void Measure(benchmark::State& state, Draw draw) {
    // Fetched before the clock starts, so the baseline's million draws stay out of this
    // measurement. The generator below has the baseline's seed, so both begin from the same random
    // sequence.
    const double baseline = LinearScanSecondsPerDraw();
    const auto pool = MakePool();
    RandomGenerator random(1);
    int64_t sum = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) sum += draw(pool, random);
    const double perDraw = bench::SecondsSince(begun) / double(state.iterations());
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_draw"] = perDraw * 1e9;
    state.counters["vs_linear_scan"] = perDraw / baseline;
}

// The scan goes through the same harness as its rival, so its vs_linear_scan should come out near
// 1 and shows how much the measurement itself wavers.
void BM_LinearScan(benchmark::State& state) {
    Measure(state,
            [](const WeightedRandomizer<int>& pool, RandomGenerator& random) { return LinearScan(pool, random); });
}

void BM_RandomElement(benchmark::State& state) {
    Measure(state,
            [](const WeightedRandomizer<int>& pool, RandomGenerator& random) { return pool.RandomElement(&random); });
}

BENCHMARK(BM_LinearScan)->Name("LinearScanDraw");
BENCHMARK(BM_RandomElement)->Name("RandomElement");

}  // namespace
