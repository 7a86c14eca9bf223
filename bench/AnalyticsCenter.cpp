// The analytics centre's costs. Held calls: the time of one frame while the centre does not exist and its queue of
// held calls is full (1,000 calls made, of which it keeps the newest AnalyticsCenter::kMaxWaiting), as a ratio to a
// frame with nothing held, and the heap bytes the queue holds per held call. Delivery: events per second from
// SendGamePlayEvent to a ready provider once the centre exists (1,000 events a frame, then the frame that delivers
// them), as a ratio to calling the provider directly, measured in the same run.
// Run from the repository root: the centre reads its provider configuration from the content folder.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/support/Timing.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Heap bytes handed out and not yet given back, to weigh the held calls.
std::atomic<int64_t> g_liveBytes{0};

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    g_liveBytes += static_cast<int64_t>(size);
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
    g_liveBytes -= static_cast<int64_t>(*static_cast<std::size_t*>(block));
    std::free(block);
}

void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    operator delete(pointer);
}

namespace {

constexpr int kCalls = 1000;

// A provider that only counts what reaches it.
class CountingProvider : public IAnalyticsProvider {
public:
    bool IsReady() const override { return true; }
    void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) override {
        count += static_cast<int64_t>(key.size() + parameters.size()) + static_cast<int64_t>(value);
    }
    int64_t count = 0;
};

// One run of the platform over a fresh data folder, as the tests make one.
struct Run {
    Run() {
        platform::RuntimeSettings settings;
        settings.dataDir = folder.Path();
        settings.seed = 1;
        settings.logToFile = false;
        settings.http = std::make_shared<platform::ScriptedHttpClient>();
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
        runtime->GetHost().StepFrames(2);
    }
    platform::Host& Host() { return runtime->GetHost(); }

    platform::testing::TemporaryFolder folder;
    std::unique_ptr<platform::Runtime> runtime;
};

const AnalyticsParameters& Parameters() {
    static const AnalyticsParameters parameters{{"mode", std::string("classic")}, {"level", int32_t{4}}};
    return parameters;
}

double FrameSeconds(platform::Host& host, int frames) {
    return bench::SecondsPerRun([&] { host.RunFrame(); }, frames);
}

void BM_FrameWithHeldCalls(benchmark::State& state) {
    Run run;
    AnalyticsCenter::WaitingCount();  // the centre's state and its hook, with nothing held
    FrameSeconds(run.Host(), 20000);  // warm-up
    const double emptyFrame = FrameSeconds(run.Host(), 200000);

    const int64_t before = g_liveBytes.load();
    for (int i = 0; i < kCalls; ++i) AnalyticsCenter::SendGamePlayEvent("event " + std::to_string(i), 1, Parameters());
    const int64_t queueBytes = g_liveBytes.load() - before;
    const size_t waiting = AnalyticsCenter::WaitingCount();
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) run.Host().RunFrame();
    const double frame = bench::SecondsSince(begun) / static_cast<double>(state.iterations());
    state.counters["held_calls"] = static_cast<double>(waiting);
    state.counters["us_per_frame"] = frame * 1e6;
    state.counters["vs_empty_frame"] = frame / emptyFrame;
    state.counters["bytes_per_held_call"] = static_cast<double>(queueBytes) / static_cast<double>(waiting);
}

void BM_DeliveryToAReadyProvider(benchmark::State& state) {
    Run run;
    auto provider = std::make_shared<CountingProvider>();
    AnalyticsCenter::RegisterProvider(AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, provider);
    AnalyticsCenter::Init();
    run.Host().StepFrames(2);

    CountingProvider direct;
    const double directSeconds = bench::SecondsPerRun(
        [&] {
            for (int i = 0; i < kCalls; ++i) direct.SendEvent("start game", 1, Parameters());
        },
        200);
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) AnalyticsCenter::SendGamePlayEvent("start game", 1, Parameters());
        run.Host().RunFrame();
    }
    const double seconds = bench::SecondsSince(begun) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(direct.count);
    state.counters["events_per_s"] = kCalls / seconds;
    state.counters["vs_direct_call"] = seconds / directSeconds;
    state.SetItemsProcessed(state.iterations() * kCalls);
    if (provider->count == 0) state.SkipWithError("nothing was delivered");
}

BENCHMARK(BM_FrameWithHeldCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeliveryToAReadyProvider)->Unit(benchmark::kMicrosecond);

}  // namespace
