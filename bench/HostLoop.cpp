// The host loop's cost per frame: an empty host against one with 1,000 behaviours that do nothing (every phase still
// visits them), one whose behaviours each keep a routine waiting for the next frame, and one camera that sees 1,000
// renderers (its end-of-frame render walks the scene for them). Each run reports its time per frame as a ratio
// against the empty host, measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/loop/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"

namespace {

using platform::Behaviour;
using platform::Camera;
using platform::Host;
using platform::MeshRenderer;
using platform::NextFrame;
using platform::Routine;
using platform::SceneObject;

class Idle : public Behaviour {};

class Ticking : public Behaviour {
protected:
    void OnStart() override { StartRoutine(Tick()); }

private:
    Routine Tick() {
        for (;;) co_await NextFrame{};
    }
};

template <class T>
void Populate(int count) {
    for (int i = 0; i < count; ++i) SceneObject::Create("object").AddComponent<T>();
}

void PopulateSeen(int count) {
    SceneObject::Create("camera").AddComponent<Camera>();
    Populate<MeshRenderer>(count);
}

// Seconds per frame of a host with nothing in it, from a long enough run to be steady.
double EmptyFrameSeconds() {
    static const double seconds = [] {
        Host host;
        host.StepFrames(1000);
        constexpr int kFrames = 200000;
        const auto begun = std::chrono::steady_clock::now();
        host.StepFrames(kFrames);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() / kFrames;
    }();
    return seconds;
}

template <void (*Fill)(int)>
void BM_Frame(benchmark::State& state) {
    const double baseline = EmptyFrameSeconds();
    Host host;
    Fill(static_cast<int>(state.range(0)));
    host.StepFrames(2);  // past the start phase
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) host.RunFrame();
    const double perFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() / double(state.iterations());
    state.counters["vs_empty_host"] = perFrame / baseline;
    state.counters["ns_per_behaviour"] =
        state.range(0) > 0 ? (perFrame - baseline) * 1e9 / double(state.range(0)) : 0.0;
}

BENCHMARK(BM_Frame<Populate<Idle>>)->Name("EmptyHost")->Arg(0);
BENCHMARK(BM_Frame<Populate<Idle>>)->Name("IdleBehaviours")->Arg(1000);
BENCHMARK(BM_Frame<Populate<Ticking>>)->Name("BehavioursWithARoutine")->Arg(1000);
BENCHMARK(BM_Frame<PopulateSeen>)->Name("CameraSeeingRenderers")->Arg(1000);

}  // namespace
