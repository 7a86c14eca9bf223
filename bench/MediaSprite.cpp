// What a sprite of the media cache costs: Media::GetSprite of a cached 256 x 256 image per call (every call reads the
// cache file, decodes its Base64 and its PNG again, as the shop's product icons do), as a ratio to
// Texture2D::LoadImage of the same PNG bytes timed in the same iterations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "backend/Media.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/web/StreamingAssets.h"
#include "platform/crypto/Base64.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
using Orvane::Services::DevTools::Media;
using Orvane::Tools::Engine::StreamingAssets;

constexpr const char* kUrl = "https://cdn.example.com/icons/product.png";
// Calls started together and settled by the same frames, so that the frame's own cost is shared out.
constexpr int kCallsPerIteration = 16;

// A 256 x 256 icon with enough detail that its PNG does not shrink to nothing.
std::vector<uint8_t> IconPng() {
    platform::Texture2D texture(256, 256);
    std::mt19937 noise(7);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float shade = static_cast<float>(noise() % 256) / 255.0f;
            texture.SetPixel(x, y, platform::Color(shade, static_cast<float>(x) / 255, static_cast<float>(y) / 255, 1));
        }
    }
    return texture.EncodeToPNG();
}

// A run over a temporary data folder whose read-only folder holds the icon's cache file.
class SpriteRun {
public:
    explicit SpriteRun(const std::vector<uint8_t>& png) {
        _root = std::filesystem::temp_directory_path() / ("skydash-bench-media-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "data");
        std::filesystem::create_directories(_root / "readonly/medias/cdn.example.com/icons");
        std::ofstream(_root / "readonly/medias/cdn.example.com/icons/product.json")
            << R"([{"suffix":"","image64":")" << platform::Base64::Encode(png) << "\"}]";
        platform::RuntimeSettings settings;
        settings.dataDir = _root / "data";
        settings.seed = 1;
        settings.timeZone = "UTC";
        settings.logToFile = false;
        settings.http = std::make_shared<platform::ScriptedHttpClient>();
        _runtime = std::make_unique<platform::Runtime>(std::move(settings));
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        StreamingAssets::SetStreamingAssetsPath((_root / "readonly").string());
    }
    ~SpriteRun() {
        _runtime.reset();
        StreamingAssets::SetStreamingAssetsPath(std::nullopt);
        std::filesystem::remove_all(_root);
    }

    // Seconds for `count` calls started together, run until every one settled; false in `ok` when one failed.
    double TimeGetSprite(int count, bool& ok) {
        auto settled = std::make_shared<int>(0);
        auto failed = std::make_shared<bool>(false);
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            Media::GetSprite(kUrl)
                .Then([settled](const Media::SpritePtr& sprite) {
                    ++*settled;
                    benchmark::DoNotOptimize(sprite.get());
                })
                .Catch([settled, failed](std::exception_ptr) {
                    ++*settled;
                    *failed = true;
                });
        }
        while (*settled < count) _runtime->GetHost().RunFrame();
        ok = !*failed;
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

private:
    std::filesystem::path _root;
    std::unique_ptr<platform::Runtime> _runtime;
};

double TimeLoadImage(const std::vector<uint8_t>& png, int count) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        platform::Texture2D texture(1, 1);
        benchmark::DoNotOptimize(texture.LoadImage(png));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_GetSpriteOfACachedIcon(benchmark::State& state) {
    const std::vector<uint8_t> png = IconPng();
    SpriteRun run(png);
    double spriteSeconds = 0;
    double loadSeconds = 0;
    for (auto _ : state) {
        bool ok = true;
        const double seconds = run.TimeGetSprite(kCallsPerIteration, ok);
        if (!ok) {
            state.SkipWithError("a cached sprite was refused");
            return;
        }
        loadSeconds += TimeLoadImage(png, kCallsPerIteration);
        spriteSeconds += seconds;
        state.SetIterationTime(seconds / kCallsPerIteration);
    }
    const double calls = static_cast<double>(state.iterations()) * kCallsPerIteration;
    state.counters["us_per_call"] = spriteSeconds * 1e6 / calls;
    state.counters["us_per_LoadImage"] = loadSeconds * 1e6 / calls;
    state.counters["vs_LoadImage"] = spriteSeconds / loadSeconds;
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_GetSpriteOfACachedIcon)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
