#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/race/track/EggBehaviour.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "tests/game/race/TrackSupport.h"

using namespace platform;
using namespace racetest;

namespace {

std::vector<EggBehaviour*> Eggs() {
    return Host::Current().Scenes().FindObjectsOfType<EggBehaviour>(true);
}

glm::vec3 PositionOf(const PatternBehaviour& piece) {
    return piece.GetTransform().Position();
}

// Stage 0 and 1: one piece of its own at the start point, never mirrored and never with an egg, however far the
// player has come.
TEST(TrackBuilder, TutorialStagesAreOneOwnPieceUnmirroredAndWithoutAnEgg) {
    TrackContent content;
    const struct {
        int stage;
        const char* piece;
    } kTutorials[] = {{0, "TutorialFirst"}, {1, "TutorialSecond"}};
    for (const auto& tutorial : kTutorials) {
        SCOPED_TRACE(tutorial.piece);
        TrackScene track;
        track.game->stage = 5;
        track.builder->Init(tutorial.stage);
        EXPECT_EQ(PatternController::Instance(), track.builder);
        ASSERT_EQ(track.PieceNames(), std::vector<std::string>{tutorial.piece});
        const PatternBehaviour& piece = track.builder->GetCurrentPatternSpawned(0);
        EXPECT_EQ(PositionOf(piece), glm::vec3(0, 0, -4));
        EXPECT_EQ(piece.Object().Parent(), track.parent);
        EXPECT_GT(piece.GetTransform().LocalScale().x, 0);
        EXPECT_EQ(track.finish->GetTransform().Position(), glm::vec3(0, 0, 56));
        EXPECT_FLOAT_EQ(track.builder->GetEndGameZPosition(), 56);
        EXPECT_TRUE(Eggs().empty());
        EXPECT_EQ(track.builder->GetCurrentStageIndex(), tutorial.stage);
    }
}

// An ordinary stage: its three pieces in order, each at the end point of the one before, the finish at the end of
// the last; asking for the same index again keeps the very same track.
TEST(TrackBuilder, AFixedStageChainsItsThreePiecesAndTheSameIndexKeepsTheTrack) {
    TrackContent content;
    TrackScene track;
    track.builder->Init(2);
    ASSERT_EQ(track.PieceNames(), (std::vector<std::string>{"Hurdles", "Climb", "Gaps"}));
    const auto pieces = track.builder->GetPatternSpawneds();
    EXPECT_EQ(PositionOf(*pieces[0]), glm::vec3(0, 0, -4));
    EXPECT_EQ(PositionOf(*pieces[1]), pieces[0]->GetEndPointPosition());
    EXPECT_EQ(PositionOf(*pieces[2]), pieces[1]->GetEndPointPosition());
    EXPECT_EQ(track.finish->GetTransform().Position(), glm::vec3(0, 0, 156));
    EXPECT_FLOAT_EQ(track.builder->GetEndGameZPosition(), 156);
    const std::vector<EggBehaviour*> eggs = Eggs();
    ASSERT_EQ(eggs.size(), 1u);

    track.builder->SpawnStage(2);
    track.Settle();
    EXPECT_EQ(track.builder->GetPatternSpawneds(), pieces);
    for (const auto& piece : pieces) EXPECT_TRUE(piece);
    EXPECT_EQ(Eggs(), eggs);

    EXPECT_THROW(track.builder->GetCurrentPatternSpawned(3), std::out_of_range);
    EXPECT_THROW(track.builder->GetCurrentPatternSpawned(-1), std::out_of_range);
}

// Random stages draw from one bag: every piece once before any repeats, across stages, and the same seed draws the
// same pieces.
TEST(TrackBuilder, RandomStagesUseEveryPieceOnceBeforeAnyRepeatsAndFollowTheSeed) {
    TrackContent content;
    auto draws = [](uint64_t seed) {
        Random::Seed(seed);
        TestStages data;
        data.stages = {{}, {}, {}, {}, {}};
        TrackScene track(data);
        track.builder->Init(2);
        std::vector<std::string> names = track.PieceNames();
        EXPECT_EQ(track.builder->GetUnusedPatterns().size(), 3u);
        track.builder->SpawnStage(3);
        for (const std::string& name : track.PieceNames()) names.push_back(name);
        EXPECT_EQ(track.builder->GetUnusedPatterns().size(), 6u);  // used up, and filled again
        track.builder->SpawnStage(4);
        for (const std::string& name : track.PieceNames()) names.push_back(name);
        return names;
    };
    const std::vector<std::string> first = draws(11);
    ASSERT_EQ(first.size(), 9u);
    const std::set<std::string> pool(first.begin(), first.begin() + 6);
    EXPECT_EQ(pool, (std::set<std::string>{"Hurdles", "Climb", "Gaps", "WallRun", "Zipline", "Glass"}));
    EXPECT_EQ(std::set<std::string>(first.begin() + 6, first.end()).size(), 3u);
    EXPECT_EQ(draws(11), first);
    EXPECT_NE(draws(12), first);
}

// With N stages: inside the list nothing is mirrored, the first pass past it is, the next is not, and so on; the
// chaos indices follow the same rule (with 20 stages 9999 is on an odd pass, 10000 on an even one).
TEST(TrackBuilder, EverySecondPassThroughTheStageListIsMirrored) {
    TrackContent content;
    const struct {
        int stages;
        int index;
        bool mirrored;
    } kPasses[] = {{5, 4, false}, {5, 5, true},     {5, 9, true},      {5, 10, false},
                   {5, 15, true}, {20, 9999, true}, {20, 10000, false}};
    for (const auto& pass : kPasses) {
        SCOPED_TRACE(::testing::Message() << pass.stages << " stages, index " << pass.index);
        TestStages data;
        data.stages.assign(static_cast<size_t>(pass.stages), {2, 1, 0});
        TrackScene track(data);
        track.builder->Init(pass.index);
        ASSERT_EQ(track.builder->GetPatternSpawneds().size(), 3u);
        for (const auto& piece : track.builder->GetPatternSpawneds()) {
            EXPECT_EQ(piece->GetTransform().LocalScale(), glm::vec3(pass.mirrored ? -1 : 1, 1, 1));
        }
        EXPECT_EQ(track.finish->GetTransform().Position(),
                  track.builder->GetCurrentPatternSpawned(2).GetEndPointPosition());
    }
}

// What the physics world holds of a track, seen along rays: every collider met (triggers too), by name and
// distance, on vertical rays over a grid and on sideways rays across the track at three heights. `mirror` casts
// the sideways rays from the other side and samples the grid at -x.
struct Seen {
    std::string name;
    float distance;
    bool operator<(const Seen& other) const { return std::tie(name, distance) < std::tie(other.name, other.distance); }
    bool operator==(const Seen& other) const {
        return name == other.name && std::abs(distance - other.distance) < 1e-3f;
    }
};
std::vector<std::vector<Seen>> Survey(float length, bool mirror) {
    std::vector<std::vector<Seen>> survey;
    auto cast = [&survey](const glm::vec3& origin, const glm::vec3& direction) {
        std::vector<Seen> seen;
        for (const RaycastHit& hit : Physics::RaycastAll(Ray{origin, direction}, 100)) {
            seen.push_back({hit.object->Name(), hit.distance});
        }
        survey.push_back(std::move(seen));
    };
    const float side = mirror ? -1.0f : 1.0f;
    for (float z = -4; z < length; z += 0.5f) {
        for (float x = -7; x <= 7; x += 0.5f) cast({side * x, 60, z}, {0, -1, 0});
        for (float y : {0.3f, 1.5f, 4.5f}) cast({side * -20, y, z}, {side, 0, 0});
    }
    return survey;
}

// A mirrored stage puts every collider where the plain stage's mirror image would be, a turned piece too, and its
// spawn points at -x.
TEST(TrackBuilder, AMirroredStagesCollidersSitWhereThePlainStagesMirrorImageWouldBe) {
    TrackContent content;
    // A piece with a box turned 30 degrees off the track's axis and off its centre, so the mirror must turn it too.
    content.Write("templates/tests/turned.json", R"({ "name": "Turned",
      "components": [ { "type": "PatternBehaviour", "fields": { "_playersSpawnPosition": ["S0"], "_endPoint": "End" } } ],
      "children": [
        { "name": "Floor", "layer": 8, "position": [0, -0.5, 10],
          "components": [ { "type": "BoxCollider", "fields": { "size": [12, 1, 20] } } ] },
        { "name": "Props", "children": [
          { "name": "Block", "layer": 8, "position": [3, 1, 8], "rotation": [0, 30, 0],
            "components": [ { "type": "BoxCollider", "fields": { "size": [1, 2, 5] } } ] } ] },
        { "name": "S0", "position": [-2.5, 0.5, 4] },
        { "name": "End", "position": [0, 0, 20] } ] })");
    TestStages data;
    data.pieces = {"tests/turned", "track/pieces/wallrun", "track/pieces/zipline"};
    data.stages = {{}, {}, {0, 1, 2}};
    data.chick = data.eagle = {0, 1, 2};
    TrackScene track(data);
    track.shop->lockedNative = false;  // an egg would sit on a pad drawn at random
    track.builder->Init(2);
    track.Settle();
    const float length = track.builder->GetEndGameZPosition();
    const auto plain = Survey(length, false);
    const glm::vec3 spawn = track.builder->GetCurrentPatternSpawned(0).GetPlayerSpawnByIndex(0);

    track.builder->SpawnStage(5);  // the same stage, one pass further
    track.Settle();
    EXPECT_FLOAT_EQ(track.builder->GetEndGameZPosition(), length);
    EXPECT_EQ(track.builder->GetCurrentPatternSpawned(0).GetPlayerSpawnByIndex(0), spawn * glm::vec3(-1, 1, 1));
    const auto mirrored = Survey(length, true);
    ASSERT_EQ(mirrored.size(), plain.size());
    size_t hits = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        hits += plain[i].size();
        ASSERT_EQ(mirrored[i], plain[i]) << "ray " << i;
    }
    EXPECT_GT(hits, 1000u);
}

// The chaos races take their own stage records, their three pieces in a new random order each time (every order
// comes up), the record itself reordered; after a chaos race the next stage is built again.
TEST(TrackBuilder, ChaosStagesShuffleTheirOwnPiecesAndAreAlwaysRebuiltAfter) {
    TrackContent content;
    Random::Seed(3);
    TrackScene track;
    track.builder->Init(2);
    const struct {
        int index;
        std::set<std::string> pieces;
        const char* record;
    } kChaos[] = {{PatternController::kChickStage, {"Hurdles", "Gaps", "Zipline"}, "_chickStage"},
                  {PatternController::kEagleStage, {"Climb", "WallRun", "Glass"}, "_eagleStage"}};
    for (const auto& chaos : kChaos) {
        SCOPED_TRACE(chaos.record);
        track.builder->SpawnStage(chaos.index);
        const std::vector<std::string> names = track.PieceNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), chaos.pieces);
        EXPECT_EQ(track.builder->GetCurrentStage(), TrackField<Stage>(*track.builder, chaos.record));
        track.builder->SpawnStage(2);
        EXPECT_EQ(track.PieceNames(), (std::vector<std::string>{"Hurdles", "Climb", "Gaps"}));
    }

    Stage stage{{4, 5, 6, 7}};
    std::map<std::vector<int32_t>, int> orders;
    for (int i = 0; i < 600; ++i) {
        const Stage before = stage;
        track.builder->RandomPattern(stage);
        ASSERT_EQ(stage.PatternIndex.size(), 3u);
        std::vector<int32_t> sorted = stage.PatternIndex;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int32_t> firstThree(before.PatternIndex.begin(), before.PatternIndex.begin() + 3);
        std::sort(firstThree.begin(), firstThree.end());
        ASSERT_EQ(sorted, firstThree);  // drawn from the previous order's first three
        ++orders[stage.PatternIndex];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_GT(count, 60);
}

// The stage counter is outside data: a negative one builds stage 0 (and a fresh builder, whose stored index is -1
// before any build, builds it too); a later request for 0 keeps that track.
TEST(TrackBuilder, ANegativeStageReadsAsStageZero) {
    TrackContent content;
    LogCapture log;
    TrackScene track;
    track.builder->Init(-1);
    EXPECT_EQ(track.PieceNames(), std::vector<std::string>{"TutorialFirst"});
    EXPECT_EQ(track.builder->GetCurrentStageIndex(), 0);
    EXPECT_TRUE(log.Contains("stage -1 read as stage 0", LogLevel::Warning));

    track.builder->SpawnStage(3);
    track.builder->SpawnStage(-40);
    EXPECT_EQ(track.PieceNames(), std::vector<std::string>{"TutorialFirst"});
    const auto pieces = track.builder->GetPatternSpawneds();
    track.builder->SpawnStage(0);
    EXPECT_EQ(track.builder->GetPatternSpawneds(), pieces);
}

// A build that throws halfway leaves no track and no stored index behind, the bag as it was; asking for that stage
// again builds again instead of passing for the track it never finished.
TEST(TrackBuilder, AFailedBuildLeavesNothingAndTheSameStageIsBuiltAgain) {
    TrackContent content;
    content.Write("templates/tests/nopattern.json", R"({ "name": "NoPattern", "children": [ { "name": "Props" } ] })");
    TestStages data;
    data.pieces = {"track/pieces/hurdles", "tests/nopattern"};
    data.stages = {{}, {}, {}, {0, 0, 0}};  // stage 2 is random: it meets the broken piece by its second draw
    data.chick = data.eagle = {0, 0, 0};
    TrackScene track(data);
    track.builder->Init(3);
    const std::vector<int32_t> bag = track.builder->GetUnusedPatterns();

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THROW(track.builder->SpawnStage(2), std::logic_error);
        track.Settle();
        EXPECT_EQ(track.parent->ChildCount(), 0u);
        EXPECT_TRUE(track.builder->GetPatternSpawneds().empty());
        EXPECT_EQ(track.builder->GetCurrentStageIndex(), PatternController::kNoStage);
        EXPECT_EQ(track.builder->GetUnusedPatterns(), bag);
    }
    track.builder->SpawnStage(3);
    EXPECT_EQ(track.PieceNames(), (std::vector<std::string>{"Hurdles", "Hurdles", "Hurdles"}));
    EXPECT_EQ(track.builder->GetCurrentStageIndex(), 3);
}

// The egg: while the stage counter is 2 or more and a redeem-code skin is locked, exactly one, on one of the
// track's "Boost" objects, 1.7 above and 6 behind its origin; otherwise none.
TEST(TrackBuilder, TheEggHidesOnABoostPadOnlyWhileItIsDue) {
    TrackContent content;
    const struct {
        const char* what;
        int counter;
        bool locked;
        bool egg;
    } kCases[] = {{"due", 2, true, true},
                  {"stage counter below 2", 1, true, false},
                  {"every redeem-code skin unlocked", 7, false, false}};
    for (const auto& egg : kCases) {
        SCOPED_TRACE(egg.what);
        TrackScene track;
        track.game->stage = egg.counter;
        track.shop->lockedNative = egg.locked;
        track.builder->Init(3);
        const std::vector<EggBehaviour*> eggs = Eggs();
        ASSERT_EQ(eggs.size(), egg.egg ? 1u : 0u);
        if (!egg.egg) continue;
        SceneObject* pad = eggs[0]->Object().Parent();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->Tag(), "Boost");
        EXPECT_EQ(pad->Parent()->Name(), "Props");
        EXPECT_EQ(eggs[0]->GetTransform().LocalPosition(), glm::vec3(0, 1.7f, -6));
        EXPECT_EQ(eggs[0]->GetTransform().Position(), pad->GetTransform().Position() + glm::vec3(0, 1.7f, -6));
    }
}

// A track with nothing tagged "Boost" while the egg is due: the build completes without an egg, and says so.
TEST(TrackBuilder, ATrackWithoutBoostPadsGetsNoEggAndALogLine) {
    TrackContent content;
    content.Write("templates/tests/bare.json", R"({ "name": "Bare",
      "components": [ { "type": "PatternBehaviour", "fields": { "_endPoint": "End" } } ],
      "children": [ { "name": "Props", "children": [ { "name": "Pad" } ] }, { "name": "End", "position": [0, 0, 10] } ] })");
    TestStages data;
    data.pieces = {"tests/bare"};
    data.stages = {{}, {}, {0, 0, 0}};
    data.chick = data.eagle = {0, 0, 0};
    LogCapture log;
    TrackScene track(data);
    track.builder->Init(2);
    EXPECT_EQ(track.builder->GetPatternSpawneds().size(), 3u);
    EXPECT_EQ(track.builder->GetCurrentStageIndex(), 2);
    EXPECT_TRUE(Eggs().empty());
    EXPECT_TRUE(
        log.Contains("PatternController: stage 2 has no object tagged \"Boost\"; no egg is hidden", LogLevel::Warning));
}

// The developer overrides: a debug stage is built for every request, while the stored index and the mirror follow
// the request; a debug piece fills every place of the track, tutorial stages too, and leaves the bag alone.
TEST(TrackBuilder, DebugOverridesChooseTheStageOrThePieceButNotTheIndexOrTheMirror) {
    TrackContent content;
    TrackScene track;  // five stages
    TrackField<bool>(*track.builder, "_debugStage") = true;
    TrackField<int>(*track.builder, "_stageIndexToDebug") = 3;
    track.builder->Init(7);
    EXPECT_EQ(track.PieceNames(), (std::vector<std::string>{"WallRun", "Zipline", "Glass"}));
    EXPECT_EQ(track.builder->GetCurrentStageIndex(), 7);
    EXPECT_LT(track.builder->GetCurrentPatternSpawned(0).GetTransform().LocalScale().x, 0);

    TrackField<bool>(*track.builder, "_debugStage") = false;
    TrackField<bool>(*track.builder, "_debugPattern") = true;
    TrackField<int>(*track.builder, "_patternIndexToDebug") = 4;
    const std::vector<int32_t> bag = track.builder->GetUnusedPatterns();
    for (int stage : {0, 2, 4}) {  // a tutorial, a fixed and a random stage
        SCOPED_TRACE(stage);
        track.builder->SpawnStage(stage);
        EXPECT_EQ(track.PieceNames(), (std::vector<std::string>{"Zipline", "Zipline", "Zipline"}));
        EXPECT_EQ(track.builder->GetUnusedPatterns(), bag);
    }
}

// The finish helpers: the daily race and the race director move the finish to x = 0 at a z of their own.
TEST(TrackBuilder, TheFinishMovesToXZeroAtTheZItIsGiven) {
    TrackContent content;
    TrackScene track;
    track.builder->Init(2);
    track.builder->SetEndGameZPosition({3, 2, 90});
    EXPECT_EQ(track.finish->GetTransform().Position(), glm::vec3(0, 0, 90));
    EXPECT_FLOAT_EQ(track.builder->GetEndGameZPosition(), 90);
    track.builder->ClickOnDailyRace();
    EXPECT_EQ(track.finish->GetTransform().Position(), glm::vec3(0, 0, 156));
    EXPECT_FLOAT_EQ(track.builder->GetEndGameZPosition(), 156);
}

}  // namespace
