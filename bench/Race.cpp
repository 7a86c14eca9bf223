// One physics step of a classic race: 11 runners of the shipped template, driven by the race director, on a track
// of 100 colliders (ten pieces of ten: floor, side walls, a wall beside the lanes, a hurdle, a slider, a glass pane,
// a boost pad, a zipline; every second piece mirrored). Timed from the start of the step to the end of its events,
// and split into the runners' physics updates (their ray casts and state rules) and the rest (the simulation and
// its events). The baseline, in the same run, is the same track and bodies with a stand-in that only sets each
// body's velocity. Ray casts per second are those the runners make, over the time of their updates.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/RaceTrack.h"
#include "bench/support/Timing.h"
#include "game/race/common/RaceFlow.h"
#include "game/race/director/PlayerController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/content/Templates.h"
#include "platform/loop/Host.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"

namespace {

using namespace platform;

using bench::FieldOf;
using bench::kPieceLength;
using bench::kPieces;

constexpr int kRunners = 11;
constexpr float kTrackEnd = kPieces * kPieceLength;
constexpr int kPads = 10;
constexpr int kSlider = 12;
constexpr int kObstacle = 13;
constexpr int kZipline = 14;
constexpr int kGlass = 18;

// The game flow as far as the race asks: a stage with bots.
class BenchFlow : public Behaviour, public RaceFlow {
public:
    int GetCurrentStage() const override { return 3; }
    void EndGame(int) override {}
    void EndGame(bool) override {}
    void ActiveUIWarning(bool) override {}
    void ShowChickIcon() override {}
};

// Drives the race as the game flow does, or (the baseline) only sets each body's velocity.
class BenchDriver : public Behaviour {
public:
    PlayerController* director = nullptr;
    std::vector<Rigidbody*> bodies;
    // Seconds the last step's updates took.
    double updateSeconds = 0;

protected:
    void OnFrame() override {
        if (director) director->PlayersUpdate();
    }
    void OnPhysicsStep() override {
        const auto begun = std::chrono::steady_clock::now();
        if (director) {
            director->PlayersFixedUpdate();
        } else {
            for (Rigidbody* body : bodies) body->SetVelocity(glm::vec3(0, body->Velocity().y, 6));
        }
        updateSeconds = bench::SecondsSince(begun);
    }
};

void BuildTrack() {
    bench::BuildTrack({kObstacle, kSlider, kGlass, kPads, kZipline, 1}, bench::DressForRace);
}

struct Race {
    PlayerController* director = nullptr;
    std::vector<Ref<PlayerBehaviour>> runners;
    BenchDriver* driver = nullptr;
};

Race BuildRace(bool withDirector) {
    Race race;
    auto& flow = SceneObject::Create("GameController").AddComponent<BenchFlow>();
    race.driver = &SceneObject::Create("Driver").AddComponent<BenchDriver>();
    std::vector<Ref<SceneObject>> spawns;
    for (int i = 0; i < kRunners; ++i) {
        SceneObject& runner = Templates::Instantiate("runners/runner");
        runner.SetName(i == 0 ? "Player" : "Bot" + std::to_string(i));
        race.runners.emplace_back(runner.GetComponent<PlayerBehaviour>());
        race.driver->bodies.push_back(runner.GetComponent<Rigidbody>());
        SceneObject& spawn = SceneObject::Create("spawn");
        spawn.GetTransform().SetPosition(glm::vec3(-4.0f + 0.8f * i, 0.5f, 2.0f + 3.0f * i));
        spawns.emplace_back(spawn);
    }
    if (!withDirector) {
        for (int i = 0; i < kRunners; ++i) race.driver->bodies[i]->SetPosition(spawns[i]->GetTransform().Position());
        return race;
    }
    race.director = &SceneObject::Create("PlayerController").AddComponent<PlayerController>();
    FieldOf<PlayerController, Ref<SceneObject>>(*race.director, "_gameController") = &flow.Object();
    FieldOf<PlayerController, std::vector<Ref<PlayerBehaviour>>>(*race.director, "_playerBehaviours") = race.runners;
    FieldOf<PlayerController, std::vector<Ref<SceneObject>>>(*race.director, "_raceSpawns") = spawns;
    FieldOf<PlayerBehaviour, bool>(*race.runners[0], "_isPlayer") = true;
    race.director->Init({});
    race.director->BeforePlay();
    race.director->PlayersUpdate();
    race.director->Play(PlayMode::normal);
    race.driver->director = race.director;
    return race;
}

// Back to the start once the leader nears the end of the track, so that every measured step is a racing one.
void KeepRacing(Race& race) {
    float lead = -1e9f;
    for (const auto& runner : race.runners) lead = std::max(lead, runner->GetZPosition());
    if (lead < kTrackEnd - 20) return;
    if (race.director) {
        race.director->Reset({}, false);
        race.director->Play(PlayMode::normal);
        return;
    }
    for (size_t i = 0; i < race.driver->bodies.size(); ++i) {
        race.driver->bodies[i]->SetPosition(glm::vec3(-4.0f + 0.8f * static_cast<float>(i), 0.5f, 2));
    }
}

// A host with the track and the runners, timing each physics step from its start to the end of its events.
class StepBench {
public:
    explicit StepBench(bool withDirector) {
        _host.SetFixedDeltaTime(Host::kHeadlessFrameTime);  // one frame is one physics step
        _host.AddHook(
            FramePhase::PhysicsStep, [this] { _begun = std::chrono::steady_clock::now(); }, "step timer start");
        PhysicsWorld::Current();  // its hooks run between the two timers
        _host.AddHook(
            FramePhase::PhysicsEvents, [this] { _step = bench::SecondsSince(_begun); }, "step timer end");
        BuildTrack();
        _race = BuildRace(withDirector);
        _host.StepFrames(120);  // the runners are up and running
    }

    // Seconds of the step.
    double Step() {
        _host.RunFrame();
        KeepRacing(_race);
        return _step;
    }
    // Seconds of the last step's updates (the runners', or the stand-in's).
    double Updates() const { return _race.driver->updateSeconds; }

private:
    Host _host;
    Race _race;
    std::chrono::steady_clock::time_point _begun;
    double _step = 0;
};

// Seconds per step of the bodies alone, from a long enough run to be steady.
double BodiesOnlyStepSeconds() {
    static const double seconds = [] {
        StepBench bench(false);
        constexpr int kSteps = 20000;
        double total = 0;
        for (int i = 0; i < kSteps; ++i) total += bench.Step();
        return total / kSteps;
    }();
    return seconds;
}

void BM_Step(benchmark::State& state, bool withDirector) {
    const double baseline = BodiesOnlyStepSeconds();
    StepBench bench(withDirector);
    const int64_t castsBefore = PlayerBehaviour::CastCount();
    double total = 0;
    double updates = 0;
    for (auto _ : state) {
        const double step = bench.Step();
        state.SetIterationTime(step);
        total += step;
        updates += bench.Updates();
    }
    const double steps = static_cast<double>(state.iterations());
    const int64_t casts = PlayerBehaviour::CastCount() - castsBefore;
    state.counters["us_per_step"] = total / steps * 1e6;
    state.counters["updates_us_per_step"] = updates / steps * 1e6;
    state.counters["simulation_us_per_step"] = (total - updates) / steps * 1e6;
    state.counters["vs_bodies_only"] = total / steps / baseline;
    state.counters["casts_per_step"] = static_cast<double>(casts) / steps;
    // Over the time of the updates that make them.
    state.counters["casts_per_second"] = updates > 0 ? static_cast<double>(casts) / updates : 0;
}

BENCHMARK_CAPTURE(BM_Step, BodiesOnly, false)->UseManualTime();
BENCHMARK_CAPTURE(BM_Step, Race, true)->UseManualTime();

}  // namespace
