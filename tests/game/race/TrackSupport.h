#pragma once
// Test support for the track: a content folder of the shipped templates and stage data (copied, so that a test may
// add pieces and stage files of its own), the game flow and shop as the track builder and the egg ask them, and a
// small track scene with a track builder wired as the game scene wires it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/race/track/PatternController.h"
#include "game/race/track/TrackFlow.h"
#include "game/race/track/TrackShop.h"
#include "platform/content/ContentLibrary.h"
#include "platform/files/ContentFolder.h"
#include "tests/game/race/DirectorSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace racetest {

// The shipped content folder, copied into a fresh folder and installed as the shared library while it lives.
class TrackContent {
public:
    TrackContent() {
        const std::filesystem::path shipped = platform::ContentFolder::Locate().Root();
        for (const char* part : {"templates", "stages", "animators"}) {
            std::filesystem::copy(shipped / part, _folder / part, std::filesystem::copy_options::recursive);
        }
        Reload();
    }
    ~TrackContent() { platform::ContentLibrary::SetShared(nullptr); }
    TrackContent(const TrackContent&) = delete;
    TrackContent& operator=(const TrackContent&) = delete;

    // Writes a file under the folder and starts a fresh library, so that nothing read before is kept.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((_folder / file).parent_path());
        std::ofstream(_folder / file) << text;
        Reload();
    }

private:
    void Reload() {
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(_folder.Path())));
    }

    platform::testing::TemporaryFolder _folder;
};

// The game flow (stage counter, race ends) with the egg event.
class GameProbe : public FlowProbe, public TrackFlow {
public:
    platform::Signal<> eggHandler;
    int eggsFound = 0;

    GameProbe() {
        stage = 3;
        eggHandler.AddListener([this] { ++eggsFound; });
    }
    platform::Signal<>& TriggerEggHandler() override { return eggHandler; }
};

class EggShopProbe : public platform::Behaviour, public TrackShop {
public:
    bool lockedNative = true;
    bool HasLockedNativeItem() override { return lockedNative; }
};

// The stage data of a test, in the track builder's own fields: the shipped tutorial pieces and pool, and stages
// the test chooses.
struct TestStages {
    std::vector<std::string> tutorials{"track/tutorial/first", "track/tutorial/second"};
    std::vector<std::string> pieces{"track/pieces/hurdles", "track/pieces/climb",   "track/pieces/gaps",
                                    "track/pieces/wallrun", "track/pieces/zipline", "track/pieces/glass"};
    std::vector<std::vector<int32_t>> stages{{}, {}, {0, 1, 2}, {3, 4, 5}, {}};
    std::vector<int32_t> chick{0, 2, 4};
    std::vector<int32_t> eagle{1, 3, 5};
};

inline std::vector<platform::TemplateRef> Templates(const std::vector<std::string>& names) {
    std::vector<platform::TemplateRef> refs;
    for (const std::string& name : names) refs.emplace_back(name);
    return refs;
}

template <class V>
V& TrackField(PatternController& builder, std::string_view name) {
    return FieldOf<PatternController, V>(builder, name);
}

// A host with its physics world, the track's parent, start point and finish, the game flow and shop probes and a
// track builder; Init is left to the test.
class TrackScene {
public:
    explicit TrackScene(const TestStages& data = {}, const glm::vec3& start = {0, 0, -4}) {
        game = &platform::SceneObject::Create("GameController").AddComponent<GameProbe>();
        shop = &platform::SceneObject::Create("Shop").AddComponent<EggShopProbe>();
        parent = &platform::SceneObject::Create("Track");
        startPoint = &platform::SceneObject::Create("TrackStart");
        startPoint->GetTransform().SetPosition(start);
        finish = &platform::SceneObject::Create("Finish");
        builder = &platform::SceneObject::Create("PatternController").AddComponent<PatternController>();
        TrackField<platform::Ref<platform::SceneObject>>(*builder, "_normalParentTransf") = parent;
        TrackField<platform::Ref<platform::SceneObject>>(*builder, "_initSpawnPoint") = startPoint;
        TrackField<platform::Ref<platform::SceneObject>>(*builder, "_endPatternTransf") = finish;
        TrackField<platform::TemplateRef>(*builder, "_egg") = platform::TemplateRef("track/egg");
        SetStages(data);
    }

    void SetStages(const TestStages& data) {
        TrackField<std::vector<platform::TemplateRef>>(*builder, "_tutoPattern") = Templates(data.tutorials);
        TrackField<std::vector<platform::TemplateRef>>(*builder, "_listPattern") = Templates(data.pieces);
        std::vector<Stage> stages;
        for (const auto& indices : data.stages) stages.push_back(Stage{indices});
        TrackField<std::vector<Stage>>(*builder, "_listStages") = stages;
        TrackField<Stage>(*builder, "_chickStage") = Stage{data.chick};
        TrackField<Stage>(*builder, "_eagleStage") = Stage{data.eagle};
    }

    // The template names of the current track's pieces, in track order.
    std::vector<std::string> PieceNames() const {
        std::vector<std::string> names;
        for (const auto& piece : builder->GetPatternSpawneds()) names.push_back(piece->Name());
        return names;
    }
    // Runs one frame, so that destroyed pieces are gone.
    void Settle() { world.host.RunFrame(); }

    RaceWorld world;
    GameProbe* game = nullptr;
    EggShopProbe* shop = nullptr;
    platform::SceneObject* parent = nullptr;
    platform::SceneObject* startPoint = nullptr;
    platform::SceneObject* finish = nullptr;
    PatternController* builder = nullptr;
};

}  // namespace racetest
