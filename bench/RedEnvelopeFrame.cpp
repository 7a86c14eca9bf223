// What the red envelopes cost a menu frame of the booted game: the play-time counter running (it saves its record
// each second), and ten reward-server requests in flight to a loopback HTTPS server that holds its replies, as
// ratios to the same menu frame with neither. No request may hold up a frame: connecting, writing and waiting all
// happen on the client's side, and the frame only polls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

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

    const double bare = bench::SecondsPerRun(frames, kFramesPerSample);
    HongbaoStarter::HongbaoData::inst().gotNewUserHongbao = true;  // no window in the way of the menu
    HongbaoStarter::HongbaoCtrl::isEnable = true;
    HongBaoTimeCtrl::inst().StarTotalTime();
    const double counting = bench::SecondsPerRun(frames, kFramesPerSample);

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
    double loaded = 0;
    int64_t samples = 0;
    for (auto _ : state) {
        const double perFrame = bench::SecondsPerRun(frames, kFramesPerSample);
        loaded += perFrame;
        ++samples;
        state.SetIterationTime(perFrame * kFramesPerSample);
    }
    loaded /= static_cast<double>(samples);
    state.counters["bare_us_per_frame"] = bare * 1e6;
    state.counters["counting_us_per_frame"] = counting * 1e6;
    state.counters["loaded_us_per_frame"] = loaded * 1e6;
    state.counters["loaded_to_bare"] = loaded / bare;
    state.counters["loaded_to_counting"] = loaded / counting;
    uvo::ServerManager::SetSettings(std::nullopt);
    HongbaoStarter::HongbaoCtrl::isEnable = false;
}
BENCHMARK(BM_MenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
