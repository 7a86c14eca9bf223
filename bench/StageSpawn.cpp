// Spawning a stage level of 100 pieces through the level generator (StageChooser, DeckPicker, ClassicSpawner), per
// piece, against instantiating the same template alone. Two cases: a level seen for the first time, where each
// position is drawn and the saved choices are written to the data cache ("first_vs_template"), and the same level
// again, answered from the saved choices ("saved_vs_template"). Ratios are measured in the same run; above 1 is
// slower.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/support/Timing.h"
#include "devtools/levelgenerator/ClassicSpawner.h"
#include "devtools/levelgenerator/DeckPicker.h"
#include "devtools/levelgenerator/LevelGeneratorBehaviour.h"
#include "devtools/levelgenerator/StageChooser.h"
#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace lg = Orvane::Services::GameTools::LevelGenerator;

constexpr int kPieces = 100;

// A content folder with one piece template, a store and a host for the whole program.
struct Setup {
    Setup() {
        std::filesystem::create_directories(folder / "templates");
        std::ofstream(folder / "templates/piece.json")
            << R"({"name": "Piece", "active": false, "components": [{"type": "CustomPatternDescriptor",)"
            << R"( "fields": {"endPoint": "End"}}], "children": [{"name": "End", "position": [0, 0, 10]}]})";
        library = std::make_shared<platform::ContentLibrary>(platform::ContentFolder(folder.Path()));
        platform::ContentLibrary::SetShared(library);
        store = std::make_unique<platform::KeyValueStore>(folder / "store.db");
        platform::KeyValueStore::SetCurrent(store.get());
    }
    ~Setup() {
        platform::KeyValueStore::SetCurrent(nullptr);
        platform::ContentLibrary::SetShared(nullptr);
    }
    platform::testing::TemporaryFolder folder;
    std::shared_ptr<platform::ContentLibrary> library;
    std::unique_ptr<platform::KeyValueStore> store;
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

void DestroyChildren(platform::SceneObject& parent) {
    while (parent.ChildCount() > 0) parent.Child(parent.ChildCount() - 1).DestroyImmediate();
}

// Seconds per piece of `levels` levels of kPieces, each spawned then removed.
double TemplateAlone(int levels) {
    TheSetup();
    platform::Host host;
    platform::SceneObject& parent = platform::SceneObject::Create("Generator");
    const platform::TemplateRef piece("piece");
    return bench::SecondsPerRun(
               [&] {
                   for (int i = 0; i < kPieces; ++i) piece.Instantiate(&parent);
                   DestroyChildren(parent);
               },
               levels) /
           kPieces;
}

double ThroughGenerator(benchmark::State& state, bool firstTime) {
    TheSetup();
    platform::Host host;
    auto picker = std::make_shared<lg::DeckPicker>();
    picker->Decks = {{"deck", {platform::TemplateRef("piece"), platform::TemplateRef("piece")}}};
    auto chooser = std::make_shared<lg::StageChooser>();
    lg::ProceduralStageLevel level{"all", 0, 1000000000, {}};
    for (int i = 0; i < kPieces; ++i) level.Patterns.push_back({"deck", true, 0});
    chooser->ProceduralLevels = {level};
    auto spawner = std::make_shared<lg::ClassicSpawner>();
    auto& generator = platform::SceneObject::Create("Generator").AddComponent<lg::LevelGeneratorBehaviour>();
    generator.PatternPicker = picker;
    generator.PatternChooser = chooser;
    generator.PatternSpawner = spawner;
    generator.Init();

    int levelNumber = 0;
    int64_t levels = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (firstTime) {
            // A new level each time, with the saved object kept to one level, as on a player's device.
            chooser->savedPattern = Orvane::Libs::JSON::JSONObject::Make();
            ++levelNumber;
        }
        for (int i = 0; i < kPieces; ++i) {
            auto data = lg::MakePatternData({{"level", levelNumber}, {"index", i}});
            benchmark::DoNotOptimize(generator.Spawn(data.get()));
        }
        DestroyChildren(generator.Object());
        spawner->DespawnAll();
        ++levels;
    }
    return bench::SecondsSince(begun) / static_cast<double>(levels * kPieces);
}

void BM_TemplateAlone(benchmark::State& state) {
    double perPiece = 0;
    for (auto _ : state) perPiece = TemplateAlone(1);
    state.counters["us_per_piece"] = perPiece * 1e6;
}

void BM_StageLevelFirstTime(benchmark::State& state) {
    static const double baseline = TemplateAlone(2000);
    const double perPiece = ThroughGenerator(state, true);
    state.counters["first_vs_template"] = perPiece / baseline;
    state.counters["us_per_piece"] = perPiece * 1e6;
}

void BM_StageLevelFromSaved(benchmark::State& state) {
    static const double baseline = TemplateAlone(2000);
    const double perPiece = ThroughGenerator(state, false);
    state.counters["saved_vs_template"] = perPiece / baseline;
    state.counters["us_per_piece"] = perPiece * 1e6;
}

BENCHMARK(BM_TemplateAlone);
BENCHMARK(BM_StageLevelFirstTime);
BENCHMARK(BM_StageLevelFromSaved);

}  // namespace
