// What the red envelopes cost a menu frame of the booted game: the play-time counter running (it saves its record
// each second), and ten reward-server requests in flight to a loopback HTTPS server that holds its replies, as
// ratios to the same menu frame with neither. No request may hold up a frame: connecting, writing and waiting all
// happen on the client's side, and the frame only polls. Each figure is the median over samples of 600 frames, of
// the wall time and of the main thread's own CPU time (which a loaded machine disturbs less).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/Timing.h"
#include "channel/features/HongBaoTimeCtrl.h"
#include "channel/features/HongbaoCtrl.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/ServerManager.h"
#include "platform/net/CurlHttpClient.h"
#include "tests/support/BootedRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

constexpr int kRequests = 10;
constexpr int64_t kFramesPerSample = 600;  // ten virtual seconds: ten counter steps, each with its save
constexpr int kSamples = 20;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per frame, wall and main-thread CPU seconds, over one sample.
struct Sample {
    double wall = 0;
    double cpu = 0;
};

template <class Frame>
Sample Measure(Frame&& frame) {
    const double cpuStart = ThreadSeconds();
    const double wall = bench::SecondsPerRun(frame, kFramesPerSample);
    return {wall, (ThreadSeconds() - cpuStart) / static_cast<double>(kFramesPerSample)};
}

struct Figures {
    std::vector<double> wall;
    std::vector<double> cpu;
    void Add(const Sample& sample) {
        wall.push_back(sample.wall);
        cpu.push_back(sample.cpu);
    }
};

void BM_MenuFrame(benchmark::State& state) {
    platform::testing::TemporaryFolder certificates;
    platform::testing::TestCertificate certificate(certificates.Path());
    platform::testing::LoopbackServer server(certificate);
    server.On("POST", uvo::ServerManager::kCheckRoute, [](const platform::testing::ReceivedRequest&) {
        platform::testing::LoopbackReply reply;
        reply.body = R"({"error":0})";
        reply.delay = std::chrono::minutes(5);  // let go when the server stops
        return reply;
    });
    auto client =
        std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Settings{certificate.CertificateFile()});
    platform::testing::BootedRun run(platform::testing::RaceOptions(0, app::PlayOptions::Mode::Normal), client);
    platform::Host& host = run.Host();
    host.StepFrames(60);
    const auto frames = [&host] { host.RunFrame(); };

    Figures bare;
    for (int i = 0; i < kSamples; ++i) bare.Add(Measure(frames));
    HongbaoStarter::HongbaoData::inst().gotNewUserHongbao = true;  // no window in the way of the menu
    HongbaoStarter::HongbaoCtrl::isEnable = true;
    HongBaoTimeCtrl::inst().StarTotalTime();
    Figures counting;
    for (int i = 0; i < kSamples; ++i) counting.Add(Measure(frames));

    uvo::RewardServerSettings settings;
    settings.ServerAddress = server.Url("");
    settings.SigningKey = "benchkey";
    settings.TimeoutMs = 10 * 60 * 1000;
    uvo::ServerManager::SetSettings(settings);
    for (int i = 0; i < kRequests; ++i) uvo::ServerManager::Instance().PostCheckRequest(nullptr, nullptr);
    // Until every request has reached the server, so that all ten are in flight while frames are timed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.RequestCount() < kRequests && std::chrono::steady_clock::now() < deadline) {
        host.RunFrame();
        client->Wait(std::chrono::milliseconds(1));
    }
    if (server.RequestCount() < kRequests) {
        state.SkipWithError("the requests did not reach the server");
        return;
    }
    Figures loaded;
    for (auto _ : state) {
        const Sample sample = Measure(frames);
        loaded.Add(sample);
        state.SetIterationTime(sample.wall * kFramesPerSample);
    }
    if (server.RequestCount() != kRequests) state.SkipWithError("a request ended or was sent again while timed");
    const auto report = [&state](const char* name, const std::vector<double>& values) {
        state.counters[name] = Median(values) * 1e6;
    };
    report("bare_wall_us", bare.wall);
    report("bare_cpu_us", bare.cpu);
    report("counting_wall_us", counting.wall);
    report("counting_cpu_us", counting.cpu);
    report("loaded_wall_us", loaded.wall);
    report("loaded_cpu_us", loaded.cpu);
    state.counters["loaded_to_bare_wall"] = Median(loaded.wall) / Median(bare.wall);
    state.counters["loaded_to_bare_cpu"] = Median(loaded.cpu) / Median(bare.cpu);
    state.counters["loaded_to_counting_cpu"] = Median(loaded.cpu) / Median(counting.cpu);
    uvo::ServerManager::SetSettings(std::nullopt);
    HongbaoStarter::HongbaoCtrl::isEnable = false;
}
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(kSamples);

}  // namespace
