// A frame with 200 sources playing through the sound manager (each an OrvaneAudioSource with its end watcher, a
// sequence checking every 0.33 s) against a frame with 200 plain audio sources playing the same clip. Reports the
// managed frame's time as a ratio against the plain one, measured in the same run ("vs_plain"; above 1 is slower).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/Timing.h"
#include "core/engine/MainThreadExecutor.h"
#include "devtools/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneObject.h"

namespace {

namespace sound = Orvane::Services::GameTools::Sound;

constexpr int kSources = 200;

// A clip long enough never to end while measured.
platform::AudioClipPtr LongClip() {
    static const auto clip = std::make_shared<platform::AudioClip>("long", 1.0e6f);
    return clip;
}

template <bool Managed>
double SecondsPerFrame(benchmark::State* state, int frames) {
    platform::Host host;
    Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    for (int i = 0; i < kSources; ++i) {
        if constexpr (Managed) {
            sound::SoundManager::Play(glm::vec3(0), sound::models::IdentifiedAudioClip(LongClip(), "long"), nullptr);
        } else {
            auto& source = platform::SceneObject::Create("plain").AddComponent<platform::AudioSource>();
            source.SetPlayOnAwake(false);
            source.SetClip(LongClip());
            source.Play();
        }
    }
    host.StepFrames(2);  // every watcher has started
    double seconds = 0;
    if (state) {
        int64_t ran = 0;
        const auto begun = std::chrono::steady_clock::now();
        for (auto _ : *state) {
            host.RunFrame();
            ++ran;
        }
        seconds = bench::SecondsSince(begun) / static_cast<double>(ran);
    } else {
        seconds = bench::SecondsPerRun([&] { host.RunFrame(); }, frames);
    }
    sound::SoundManager::Flush();
    return seconds;
}

void BM_PlainSourcesFrame(benchmark::State& state) {
    state.counters["us_per_frame"] = SecondsPerFrame<false>(&state, 0) * 1e6;
}

void BM_ManagedSourcesFrame(benchmark::State& state) {
    static const double baseline = SecondsPerFrame<false>(nullptr, 3000);
    const double perFrame = SecondsPerFrame<true>(&state, 0);
    state.counters["vs_plain"] = perFrame / baseline;
    state.counters["us_per_frame"] = perFrame * 1e6;
}

BENCHMARK(BM_PlainSourcesFrame);
BENCHMARK(BM_ManagedSourcesFrame);

}  // namespace
