// Whole races with the bots, from the start to the result, on a fixture track of ten pieces (floor, side walls, a
// wall beside the lanes, a hurdle, a slider, a glass pane, a boost pad, a zipline; every second piece mirrored):
// the classic race with its ten rivals (four beside the player, six chasing on the first pieces, named by the
// nickname table), the chick mode (the eagle and three chicks) and the eagle mode (three chicks fleeing the
// player's eagle). Each reports the virtual seconds raced per wall second; the baseline, in the same run, is the
// same classic race with the player alone. Building the scene is not timed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/RaceTrack.h"
#include "bench/support/Timing.h"
#include "game/race/common/RaceFlow.h"
#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/runners/NameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "game/race/track/PatternBehaviour.h"
#include "platform/content/Templates.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"

namespace {

using namespace platform;

using bench::Box;
using bench::FieldOf;
using bench::kPieceLength;
using bench::kPieces;

constexpr float kFinishZ = kPieces * kPieceLength - 10;
constexpr int kPads = 10;
constexpr int kSlider = 12;
constexpr int kObstacle = 13;
constexpr int kZipline = 14;
constexpr int kGlass = 18;
// A race that has not ended by then is cut short (and still counted).
constexpr double kMaxRaceSeconds = 300;

enum class Bots { None, Classic, ChickMode, EagleMode };

// The game flow as far as the race asks: a stage with every bot, and whether the race has ended.
class BenchFlow : public Behaviour, public RaceFlow {
public:
    bool ended = false;

    int GetCurrentStage() const override { return 8; }
    void EndGame(int) override { ended = true; }
    void EndGame(bool) override { ended = true; }
    void ActiveUIWarning(bool) override {}
    void ShowChickIcon() override {}
    float GetFps() const override { return 60; }
};

// Drives the race as the game flow does.
class BenchDriver : public Behaviour {
public:
    PlayerController* director = nullptr;

protected:
    void OnFrame() override { director->PlayersUpdate(); }
    void OnPhysicsStep() override { director->PlayersFixedUpdate(); }
};

// The pieces, each with three spawn points for the chasing bots.
std::vector<Ref<PatternBehaviour>> BuildTrack() {
    std::vector<Ref<PatternBehaviour>> pieces;
    bench::BuildTrack({kObstacle, kSlider, kGlass, kPads, kZipline, 1}, [&pieces](const bench::TrackPiece& piece) {
        bench::DressForRace(piece);
        const float half = kPieceLength / 2;
        std::vector<Ref<SceneObject>> spawns;
        for (int s = 0; s < 3; ++s) {
            SceneObject& spawn = piece.object.CreateChild("spawn");
            spawn.GetTransform().SetLocalPosition(glm::vec3(-3.0f + 3.0f * static_cast<float>(s), 0.5f, -half + 6));
            spawns.emplace_back(spawn);
        }
        SceneObject& end = piece.object.CreateChild("end");
        end.GetTransform().SetLocalPosition(glm::vec3(0, 0, half));
        auto& pattern = piece.object.AddComponent<PatternBehaviour>();
        pattern.SetPlayersSpawnPosition(spawns);
        pattern.SetEndPoint(end);
        pieces.emplace_back(&pattern);
    });
    return pieces;
}

PlayerBehaviour& Runner(const char* templateName, const std::string& name) {
    SceneObject& object = Templates::Instantiate(templateName);
    object.SetName(name);
    return *object.GetComponent<PlayerBehaviour>();
}

// One race, built and started on its own host.
class RaceBench {
public:
    explicit RaceBench(Bots bots) {
        Random::Seed(1);
        const std::vector<Ref<PatternBehaviour>> pieces = BuildTrack();
        _flow = &SceneObject::Create("GameController").AddComponent<BenchFlow>();
        SceneObject& names = SceneObject::Create("NameController");
        names.AddComponent<NameController>();
        auto& director = SceneObject::Create("PlayerController").AddComponent<PlayerController>();
        Box(SceneObject::Create("finish line"), {0, 1, kFinishZ}, {12, 2, 0.5f}, 0, true)
            .AddComponent<FinishLineBehaviour>()
            .SetPlayerController(&director);

        PlayerBehaviour& player = Runner("runners/runner", "Player");
        FieldOf<PlayerBehaviour, bool>(player, "_isPlayer") = true;
        player.Object().AddComponent<BoxCollider>(glm::vec3(1, 2, 1)).SetTrigger(true);
        BoxCollider& eagleBox = player.Object().AddComponent<BoxCollider>(glm::vec3(10, 3, 3));
        eagleBox.SetTrigger(true);
        eagleBox.SetEnabled(false);
        std::vector<Ref<PlayerBehaviour>> normal{&player};
        std::vector<Ref<PlayerBehaviour>> chase;
        std::vector<Ref<PlayerBehaviour>> chaos{&player};
        Ref<PlayerBehaviour> eagle;
        if (bots == Bots::Classic) {
            for (int i = 1; i <= 10; ++i) {
                (i <= 4 ? normal : chase).emplace_back(&Runner("runners/enemy", "Bot" + std::to_string(i)));
            }
        } else if (bots != Bots::None) {
            for (int i = 1; i <= 3; ++i) chaos.emplace_back(&Runner("runners/chick", "Chick" + std::to_string(i)));
            eagle = &Runner("runners/eagle", "Eagle");
            if (bots == Bots::EagleMode) FieldOf<PlayerBehaviour, float>(player, "_initSpeed") = 8;
        }
        std::vector<Ref<SceneObject>> spawns;
        for (int i = 0; i < 5; ++i) {
            SceneObject& spawn = SceneObject::Create("spawn");
            spawn.GetTransform().SetPosition(glm::vec3(-4.0f + 2.0f * static_cast<float>(i), 0.5f, 2));
            spawns.emplace_back(spawn);
        }
        SceneObject& eagleSpawn = SceneObject::Create("eagle spawn");
        eagleSpawn.GetTransform().SetPosition(glm::vec3(0, 0.5f, -6));
        FieldOf<PlayerController, Ref<SceneObject>>(director, "_gameController") = &_flow->Object();
        FieldOf<PlayerController, Ref<SceneObject>>(director, "_nameController") = &names;
        FieldOf<PlayerController, std::vector<Ref<PlayerBehaviour>>>(director, "_playerBehaviours") = normal;
        FieldOf<PlayerController, std::vector<Ref<PlayerBehaviour>>>(director, "_playerBehavioursChase") = chase;
        FieldOf<PlayerController, std::vector<Ref<PlayerBehaviour>>>(director, "_chickBehaviours") = chaos;
        FieldOf<PlayerController, Ref<PlayerBehaviour>>(director, "_eagle") = eagle;
        FieldOf<PlayerController, std::vector<Ref<SceneObject>>>(director, "_raceSpawns") = spawns;
        FieldOf<PlayerController, Ref<SceneObject>>(director, "_eagleSpawns") = &eagleSpawn;
        director.Init(pieces);
        SceneObject::Create("Driver").AddComponent<BenchDriver>().director = &director;
        director.BeforePlay();
        director.PlayersUpdate();
        director.Play(bots == Bots::ChickMode   ? PlayMode::chaos_Chick
                      : bots == Bots::EagleMode ? PlayMode::chaos_Eagle
                                                : PlayMode::normal);
    }

    // Runs the race to its result; the virtual seconds it took.
    double Race() {
        const double start = Time::ScaledTime();
        while (!_flow->ended && Time::ScaledTime() - start < kMaxRaceSeconds) _host.RunFrame();
        return Time::ScaledTime() - start;
    }

private:
    Host _host;
    PhysicsWorld& _world = PhysicsWorld::Current();
    BenchFlow* _flow = nullptr;
};

struct Measure {
    double virtualSeconds = 0;
    double wallSeconds = 0;
};

Measure RunOne(Bots bots) {
    RaceBench bench(bots);
    const auto begun = std::chrono::steady_clock::now();
    Measure measure;
    measure.virtualSeconds = bench.Race();
    measure.wallSeconds = bench::SecondsSince(begun);
    return measure;
}

// Virtual seconds per wall second of the player racing alone, from enough races to be steady.
double AloneRate() {
    static const double rate = [] {
        Measure total;
        for (int i = 0; i < 5; ++i) {
            const Measure one = RunOne(Bots::None);
            total.virtualSeconds += one.virtualSeconds;
            total.wallSeconds += one.wallSeconds;
        }
        return total.virtualSeconds / total.wallSeconds;
    }();
    return rate;
}

void BM_WholeRace(benchmark::State& state, Bots bots) {
    const double alone = AloneRate();
    Measure total;
    for (auto _ : state) {
        const Measure one = RunOne(bots);
        state.SetIterationTime(one.wallSeconds);
        total.virtualSeconds += one.virtualSeconds;
        total.wallSeconds += one.wallSeconds;
    }
    const double rate = total.virtualSeconds / total.wallSeconds;
    state.counters["race_seconds"] = total.virtualSeconds / static_cast<double>(state.iterations());
    state.counters["virtual_s_per_wall_s"] = rate;
    state.counters["vs_player_alone"] = rate / alone;
}

BENCHMARK_CAPTURE(BM_WholeRace, PlayerAlone, Bots::None)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, ClassicTenRivals, Bots::Classic)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, ChickModeEagleAndChicks, Bots::ChickMode)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRace, EagleModeChicks, Bots::EagleMode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
