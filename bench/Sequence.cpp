// The cost of one Sequence step: 1,000 endless sequences of one action step each take one step per frame; the same
// count of bare routines that call the action and wait for the next frame is the baseline, measured in the same run.
// Each reports the time per step (the frame's time less an empty host's, over the 1,000) and its ratio to the bare
// routine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/Timing.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/sequence/Sequence.h"
#include "platform/loop/Host.h"

namespace {

using Orvane::Services::DevTools::Sequence;
using Orvane::Tools::Engine::MainThreadExecutor;
using platform::Host;
using platform::NextFrame;
using platform::Routine;

constexpr int kCount = 1000;
constexpr int kFrames = 5000;

int64_t g_steps = 0;

void Step() {
    ++g_steps;
}

Routine BareLoop() {
    for (;;) {
        Step();
        co_await NextFrame{};
    }
}

// Seconds per frame with `setup` done on a fresh host that has an executor.
template <class Setup>
double SecondsPerFrame(Setup setup) {
    Host host;
    MainThreadExecutor::initEngineThread();
    setup();
    host.StepFrames(kFrames / 4);  // warm-up
    const auto begun = std::chrono::steady_clock::now();
    host.StepFrames(kFrames);
    return bench::SecondsSince(begun) / kFrames;
}

double EmptyFrameSeconds() {
    static const double seconds = SecondsPerFrame([] {});
    return seconds;
}

// Seconds per step of a bare routine.
double BareRoutineSecondsPerStep() {
    static const double seconds = (SecondsPerFrame([] {
                                       for (int i = 0; i < kCount; ++i) {
                                           MainThreadExecutor::instance()->StartRoutine(BareLoop());
                                       }
                                   }) -
                                   EmptyFrameSeconds()) /
                                  kCount;
    return seconds;
}

template <class Setup>
void Measure(benchmark::State& state, Setup setup) {
    const double empty = EmptyFrameSeconds();
    const double baseline = BareRoutineSecondsPerStep();
    Host host;
    MainThreadExecutor::initEngineThread();
    setup();
    host.StepFrames(10);
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) host.RunFrame();
    const double perFrame = bench::SecondsSince(begun) / double(state.iterations());
    const double perStep = (perFrame - empty) / kCount;
    state.counters["ns_per_step"] = perStep * 1e9;
    state.counters["vs_bare_routine"] = perStep / baseline;
}

void BM_BareRoutines(benchmark::State& state) {
    Measure(state, [] {
        for (int i = 0; i < kCount; ++i) MainThreadExecutor::instance()->StartRoutine(BareLoop());
    });
}

void BM_Sequences(benchmark::State& state) {
    std::vector<std::shared_ptr<Sequence>> sequences;
    Measure(state, [&] {
        for (int i = 0; i < kCount; ++i) sequences.push_back(Sequence::RunRepeat(&Step, -1));
    });
}

BENCHMARK(BM_BareRoutines)->Name("BareRoutineSteps");
BENCHMARK(BM_Sequences)->Name("SequenceActionSteps");

}  // namespace
