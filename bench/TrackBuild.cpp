// Building a stage's track with the track builder, per build, from the shipped stage data and pieces: a fixed stage,
// a mirrored one (past the list: its last stage, whose pieces differ from the baseline's), a random one, one with the
// egg to hide, and a repeated request for the stage already built.
// Every build is timed with the frame that follows it, in which the old track's destruction runs and the physics
// step takes the new colliders in (one step per frame here). The baseline, in the same run, instantiates the same
// three piece templates end to end and destroys the previous three, with the same frame, but no track builder.
// Run from the repository root (the content folder is found as the app finds it, or through SKYDASH_CONTENT_DIR).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "game/race/common/RaceFlow.h"
#include "game/race/track/PatternBehaviour.h"
#include "game/race/track/PatternController.h"
#include "game/race/track/TrackShop.h"
#include "platform/content/Templates.h"
#include "platform/loop/Host.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace {

using namespace platform;

// The game flow and the shop as far as the track builder asks: a stage with an egg, or without.
class BenchGame : public Behaviour, public RaceFlow, public TrackShop {
public:
    bool egg = false;
    int GetCurrentStage() const override { return 3; }
    void EndGame(int) override {}
    void EndGame(bool) override {}
    void ActiveUIWarning(bool) override {}
    void ShowChickIcon() override {}
    bool HasLockedNativeItem() override { return egg; }
};

template <class V>
V& BuilderField(PatternController& builder, const char* name) {
    const TypeInfo& type = TypeOf<PatternController>();
    return *type.FindField(name)->AddressAs<V>(type.Cast(builder));
}

enum class Kind { PiecesOnly, Fixed, Mirrored, Random, WithEgg, Repeated };

// Two requests that each build a whole track (or, for Repeated, the same one twice).
std::array<int, 2> Requests(Kind kind) {
    switch (kind) {
        case Kind::Mirrored:
            return {14, 15};  // past the twelve stages: the last one, on a mirrored pass
        case Kind::Random:
            return {4, 7};
        case Kind::Repeated:
            return {2, 2};
        default:
            return {2, 3};
    }
}

// The pieces of stages 2 and 3 of the shipped stage list.
const std::array<std::array<const char*, 3>, 2> kPieces{{
    {"track/pieces/hurdles", "track/pieces/climb", "track/pieces/glass"},
    {"track/pieces/gaps", "track/pieces/wallrun", "track/pieces/zipline"},
}};

class TrackBench {
public:
    explicit TrackBench(Kind kind) : _kind(kind) {
        _host.SetFixedDeltaTime(Host::kHeadlessFrameTime);
        PhysicsWorld::Current();
        _game = &SceneObject::Create("GameController").AddComponent<BenchGame>();
        _game->egg = kind == Kind::WithEgg;
        _parent = &SceneObject::Create("Track");
        SceneObject& start = SceneObject::Create("TrackStart");
        start.GetTransform().SetPosition({0, 0, -4});
        _builder = &SceneObject::Create("PatternController").AddComponent<PatternController>();
        BuilderField<std::string>(*_builder, "_stageFile") = "stages/stages.json";
        BuilderField<Ref<SceneObject>>(*_builder, "_normalParentTransf") = _parent;
        BuilderField<Ref<SceneObject>>(*_builder, "_initSpawnPoint") = &start;
        BuilderField<TemplateRef>(*_builder, "_egg") = TemplateRef("track/egg");
        if (kind != Kind::PiecesOnly) _builder->Init(Requests(kind)[1]);
        // Every template read once, as a running game has.
        for (int i = 0; i < 50; ++i) Build();
    }

    // Seconds of one build and its frame.
    double Build() {
        const auto begun = std::chrono::steady_clock::now();
        const int which = static_cast<int>(++_count % 2);
        if (_kind == Kind::PiecesOnly) {
            for (SceneObject* piece : _made) piece->Destroy();
            _made.clear();
            glm::vec3 at(0, 0, -4);
            for (const char* name : kPieces[static_cast<size_t>(which)]) {
                SceneObject& piece = Templates::Instantiate(name, _parent);
                piece.GetTransform().SetPosition(at);
                at = piece.GetComponent<PatternBehaviour>()->GetEndPointPosition();
                _made.push_back(&piece);
            }
        } else {
            _builder->SpawnStage(Requests(_kind)[static_cast<size_t>(which)]);
        }
        _host.RunFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }

private:
    Host _host;
    Kind _kind;
    BenchGame* _game = nullptr;
    SceneObject* _parent = nullptr;
    PatternController* _builder = nullptr;
    std::vector<SceneObject*> _made;
    int64_t _count = 0;
};

// Seconds per build of the baseline, measured just before each benchmark so that both see the machine alike.
double PiecesOnlySeconds() {
    TrackBench bench(Kind::PiecesOnly);
    constexpr int kBuilds = 500;
    double total = 0;
    for (int i = 0; i < kBuilds; ++i) total += bench.Build();
    return total / kBuilds;
}

void BM_Build(benchmark::State& state, Kind kind) {
    const double baseline = PiecesOnlySeconds();
    TrackBench bench(kind);
    double total = 0;
    for (auto _ : state) {
        const double seconds = bench.Build();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double perBuild = total / static_cast<double>(state.iterations());
    state.counters["us_per_build"] = perBuild * 1e6;
    state.counters["vs_pieces_only"] = perBuild / baseline;
}

BENCHMARK_CAPTURE(BM_Build, PiecesOnly, Kind::PiecesOnly)->UseManualTime();
BENCHMARK_CAPTURE(BM_Build, FixedStage, Kind::Fixed)->UseManualTime();
BENCHMARK_CAPTURE(BM_Build, MirroredStage, Kind::Mirrored)->UseManualTime();
BENCHMARK_CAPTURE(BM_Build, RandomStage, Kind::Random)->UseManualTime();
BENCHMARK_CAPTURE(BM_Build, StageWithEgg, Kind::WithEgg)->UseManualTime();
BENCHMARK_CAPTURE(BM_Build, SameStageAgain, Kind::Repeated)->UseManualTime();

}  // namespace
