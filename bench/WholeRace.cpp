// A whole race of `skydash play`, in process: each iteration boots a fresh run over a new temporary data folder (the
// runtime, the simulated channel layer, the content's scene list, the "Game" scene), then lets the session's
// autopilot start one race from the menu, run it to its end and close the end screen. Only the session is timed (from
// the loaded scene to the menu shown again); booting the run and tearing it down are timed on their own by SceneLoad.
// Counters: virtual seconds per wall second, frames and virtual seconds per race, wall ms per race, and the wall time
// of a frame against that of a frame of the same scene idling on its menu, measured in the same run. Run from the
// repository root: the run reads the content folder.
//
// The run is offline and fixed: seed 1, the device clock at a fixed date, an HTTP client that answers as the network
// does without a connection (as `skydash play` finds it here), the log to the data folder's file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/RaceSession.h"
#include "bench/support/Timing.h"
#include "tests/support/BootedRun.h"

namespace {

constexpr int kStage = 4;

using platform::testing::BootedRun;
using platform::testing::Discard;

app::PlayOptions OptionsFor(app::PlayOptions::Mode mode) {
    return platform::testing::RaceOptions(kStage, mode);
}

// Wall seconds per frame of the "Game" scene left on its menu (no session, no race), from a long enough run to be
// steady: the baseline the race frames are set against.
double MenuFrameSeconds() {
    static const double seconds = [] {
        BootedRun run(OptionsFor(app::PlayOptions::Mode::Normal));
        platform::Host& host = run.Host();
        for (int i = 0; i < 60; ++i) host.RunFrame();
        constexpr int kFrames = 3000;
        const auto begun = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) host.RunFrame();
        return bench::SecondsSince(begun) / kFrames;
    }();
    return seconds;
}

// Wall seconds from nothing to the loaded scene, and of the teardown. The content library is shared by the runs of
// a process, so only the first boot reads the content folder: its time is the cold_ms counter.
void BM_SceneLoad(benchmark::State& state) {
    const app::PlayOptions options = OptionsFor(app::PlayOptions::Mode::Normal);
    static const double cold = [&] {
        const auto begun = std::chrono::steady_clock::now();
        BootedRun first(options);
        return bench::SecondsSince(begun);
    }();
    state.counters["cold_ms"] = cold * 1e3;
    double teardown = 0;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        auto run = std::make_unique<BootedRun>(options);
        state.SetIterationTime(bench::SecondsSince(begun));
        const auto ending = std::chrono::steady_clock::now();
        run.reset();
        teardown += bench::SecondsSince(ending);
    }
    state.counters["teardown_ms"] = teardown / static_cast<double>(state.iterations()) * 1e3;
}

void BM_WholeRace(benchmark::State& state, app::PlayOptions::Mode mode) {
    const app::PlayOptions options = OptionsFor(mode);
    const double menuFrame = MenuFrameSeconds();
    double wall = 0;
    double virtualSeconds = 0;
    double frames = 0;
    double minFrames = 1e18;
    double maxFrames = 0;
    for (auto _ : state) {
        BootedRun run(options);
        platform::Host& host = run.Host();
        app::RaceSession session(host, options, Discard(), nullptr, &run.Errors());
        const int64_t firstFrame = host.FrameCount();
        const double virtualStart = host.UnscaledTime();
        const auto begun = std::chrono::steady_clock::now();
        const app::RaceSession::Outcome outcome = session.Run(std::nullopt, std::nullopt);
        const double seconds = bench::SecondsSince(begun);
        state.SetIterationTime(seconds);
        if (outcome != app::RaceSession::Outcome::Done || session.RacesRun() != 1) {
            state.SkipWithError("the race did not end");
            break;
        }
        const double raceFrames = static_cast<double>(host.FrameCount() - firstFrame);
        wall += seconds;
        virtualSeconds += host.UnscaledTime() - virtualStart;
        frames += raceFrames;
        minFrames = std::min(minFrames, raceFrames);
        maxFrames = std::max(maxFrames, raceFrames);
    }
    const double races = static_cast<double>(state.iterations());
    if (wall <= 0) return;
    state.counters["virtual_per_wall"] = virtualSeconds / wall;
    state.counters["virtual_s_per_race"] = virtualSeconds / races;
    state.counters["frames_per_race"] = frames / races;
    // The same seed should give the same race each time; a spread here says a run leaks into the next.
    state.counters["frames_spread"] = maxFrames - minFrames;
    state.counters["wall_ms_per_race"] = wall / races * 1e3;
    state.counters["us_per_frame"] = wall / frames * 1e6;
    state.counters["menu_us_per_frame"] = menuFrame * 1e6;
    state.counters["vs_menu_frame"] = wall / frames / menuFrame;
}

BENCHMARK(BM_SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, Classic, app::PlayOptions::Mode::Normal)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, Eagle, app::PlayOptions::Mode::Eagle)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, Chick, app::PlayOptions::Mode::Chick)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
