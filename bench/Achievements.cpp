// What the achievements cost on a catalogue of 1 000 achievements of five thresholds each:
// - the start-up Get (the merge with "achievements.json"), each achievement cached under its own key in the store
//   and the memory layer emptied first as at a real start, against reading and parsing "achievements.json" alone
//   ("vs_file");
// - SetUserValue, which changes one value (crossing nothing) and saves that achievement, against one CacheOne of
//   that record ("vs_cacheone").
// The counters are our time over the baseline's; above 1 is slower.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/support/Timing.h"
#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/web/StreamingAssets.h"
#include "metagame/rewards/AchievementsCatalogue.h"
#include "metagame/rewards/AchievementsController.h"
#include "metagame/shop/ShopCatalogueService.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Achievements::AchievementsController;
using Orvane::Services::MetaGame::Achievements::Model::Achievement;
using Orvane::Services::MetaGame::Achievements::Model::AchievementsCatalogue;
using Orvane::Services::MetaGame::Achievements::Model::AchievementsCataloguePtr;
using Orvane::Tools::Engine::StreamingAssets;

constexpr int kAchievements = 1000;
constexpr int kThresholds = 5;

std::string FileText() {
    std::string text = "[{";
    for (int a = 0; a < kAchievements; ++a) {
        const std::string key = "achievement_" + std::to_string(a);
        if (a > 0) text += ',';
        text += '"' + key + R"(":{"name":"Achievement )" + std::to_string(a) +
                R"(","description":"Do it again and again","thresholds":[)";
        for (int t = 0; t < kThresholds; ++t) {
            if (t > 0) text += ',';
            text += R"({"xp":)" + std::to_string(t * 10) + R"(,"description":"Step )" + std::to_string(t) +
                    R"(","value":)" + std::to_string(100 * (t + 1)) +
                    R"(,"prize":{"category_id":"boosts","product_id":"magnet","quantity":)" + std::to_string(t + 1) +
                    "}}";
        }
        text += "]}";
    }
    return text + "}]";
}

// A run whose store holds every achievement under its own key, and whose read-only folder holds the file. The file
// is read by a routine of the next frame, so a call settles within a frame or two (the baseline pays the same).
class Run {
public:
    Run() {
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "assets");
        std::ofstream(folder / "assets" / AchievementsCatalogue::FILE_PATH) << FileText();
        platform::RuntimeSettings settings;
        settings.dataDir = folder / "data";
        settings.seed = 1;
        settings.timeZone = "UTC";
        settings.logToFile = false;
        settings.http = std::make_shared<platform::ScriptedHttpClient>();
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        StreamingAssets::SetStreamingAssetsPath((folder / "assets").string());
        AchievementsCatalogue::Instance = nullptr;
        Settled(AchievementsController::Init());
    }
    ~Run() {
        AchievementsCatalogue::Instance = nullptr;
        Orvane::Services::MetaGame::Shop::ShopCatalogueService::Register(nullptr);
        runtime.reset();
        StreamingAssets::SetStreamingAssetsPath(std::nullopt);
    }

    template <class T>
    T Settled(const platform::Promise<T>& promise) {
        std::optional<T> value;
        promise.Then([&value](const T& result) { value = result; });
        for (int frame = 0; !value && frame < 10; ++frame) runtime->GetHost().RunFrame();
        if (!value) throw std::runtime_error("the call did not settle");
        return *value;
    }

    platform::testing::TemporaryFolder folder;
    std::unique_ptr<platform::Runtime> runtime;
};

void BM_StartUpGet(benchmark::State& state) {
    Run run;
    const double file = bench::SecondsPerRun(
        [&] { benchmark::DoNotOptimize(run.Settled(StreamingAssets::GetObject(AchievementsCatalogue::FILE_PATH))); },
        5);
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // As at a start: nothing in memory, every entry read back from the store.
        DataCache::ClearLists();
        AchievementsCatalogue::Instance = nullptr;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        AchievementsCataloguePtr catalogue = run.Settled(AchievementsCatalogue::Get(false, false, true));
        ours += bench::SecondsSince(start);
        if (catalogue->Achievements.size() != kAchievements) state.SkipWithError("the catalogue is incomplete");
    }
    state.counters["vs_file"] = ours / static_cast<double>(state.iterations()) / file;
}
BENCHMARK(BM_StartUpGet)->Unit(benchmark::kMillisecond);

void BM_SetUserValue(benchmark::State& state) {
    Run run;
    const std::string key = "achievement_500";
    auto achievement = AchievementsCatalogue::Instance->Achievements.at(key);
    // The same record with its value changed each time, as SetUserValue stores it (an unchanged record costs the
    // store far less to commit).
    int32_t stored = 0;
    const double cacheOne = bench::SecondsPerRun(
        [&] {
            achievement->UserValue = stored = stored == 1 ? 2 : 1;
            DataCache::CacheOne<Achievement>(std::string(AchievementsCatalogue::CACHE_KEY) + "_" + key, achievement);
        },
        500);
    int32_t value = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Below the first threshold: no prize look-up, one save.
        value = value == 1 ? 2 : 1;
        benchmark::DoNotOptimize(run.Settled(AchievementsController::SetUserValue(key, value)));
    }
    const double ours = bench::SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["vs_cacheone"] = ours / cacheOne;
}
BENCHMARK(BM_SetUserValue)->Unit(benchmark::kMicrosecond);

}  // namespace
