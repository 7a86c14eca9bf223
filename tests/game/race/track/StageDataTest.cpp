/*
 * Checks how stage files are read and validated, first through StageData::Load alone and then
 * through the track builder that uses it. The cases start from a sound JSON text, swap one part
 * for a faulty one, write the result through TrackContent and compare the ContentError that comes
 * back. The last test turns to the shipped data and builds its stages in a scene, casting rays to
 * find the ground under the spawn points. Files have to be written, and the builder's fields set,
 * before Load or Init reads them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/race/track/StageData.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/ContentError.h"
#include "tests/game/race/TrackSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// A stage file with the parts a case leaves out taken from a sound one.
struct StageFile {
    // The defaults depend on one another: the pool holds three pieces, so 0 to 2 are the valid
    // indices in the stage records below. Shortening the pool would make the default stages faulty
    // as well.
    const char* tuto = R"(["track/tutorial/first", "track/tutorial/second"])";
    const char* list = R"(["track/pieces/hurdles", "track/pieces/climb", "track/pieces/gaps"])";
    // An empty PatternIndex means pieces drawn at random, so only entry 2 is a fixed stage here.
    const char* stages =
        R"([{"PatternIndex": []}, {"PatternIndex": []}, {"PatternIndex": [0, 1, 2]}, {"PatternIndex": []}])";
    const char* chick = R"({"PatternIndex": [0, 1, 2]})";
    const char* eagle = R"({"PatternIndex": [2, 1, 0]})";

    // The parts are pasted in as raw JSON without quoting or checking, which lets a case supply a
    // value of any shape.
    std::string Text() const {
        return std::string("{ \"_tutoPattern\": ") + tuto + ", \"_listPattern\": " + list +
               ", \"_listStages\": " + stages + ", \"_chickStage\": " + chick + ", \"_eagleStage\": " + eagle + " }";
    }
};

struct BadStages {
    const char* what;
    // Owns its characters, because Text() returns a temporary that a plain pointer would outlive.
    std::string text;
    const char* error;  // the whole message
};

// The pointer to member selects which part to replace. Each call starts from a fresh StageFile, so
// no fault leaks from one case into the next. Only the pointer is stored, so value must live until
// Text() is called; string literals do.
StageFile With(const char* StageFile::*part, const char* value) {
    StageFile file;
    file.*part = value;
    return file;
}

// Most rows break one part of a sound file, so the expected message can only come from that part.
// The last three replace the whole text. In the malformed one the '}' is the 20th character, hence
// byte 19 counted from zero and column 20 counted from one.
const BadStages kBadStages[] = {
    {"one tutorial piece", With(&StageFile::tuto, R"(["track/tutorial/first"])").Text(),
     "stages/bad.json: field '_tutoPattern': 1 piece; the two tutorial stages need one each"},
    {"no pieces", With(&StageFile::list, "[]").Text(),
     "stages/bad.json: field '_listPattern': no pieces; the stages need at least one"},
    {"a piece without a name", With(&StageFile::list, R"(["track/pieces/climb", "", "track/pieces/gaps"])").Text(),
     "stages/bad.json: field '_listPattern[1]': no piece is named"},
    {"a piece that does not exist", With(&StageFile::list, R"(["track/pieces/climb", "track/pieces/nope"])").Text(),
     "stages/bad.json: field '_listPattern[1]': the template 'track/pieces/nope' resolves to nothing "
     "(no templates/track/pieces/nope.json)"},
    {"a piece without props",
     With(&StageFile::list, R"(["track/pieces/climb", "tests/noprops", "track/pieces/gaps"])").Text(),
     "stages/bad.json: field '_listPattern[1]': the piece 'tests/noprops' has no direct child named \"Props\" (the "
     "egg is hidden among its props)"},
    {"no stages", With(&StageFile::stages, "[]").Text(), "stages/bad.json: field '_listStages': no stages"},
    {"a stage of two pieces",
     With(&StageFile::stages, R"([{"PatternIndex": []}, {}, {"PatternIndex": [0, 1]}])").Text(),
     "stages/bad.json: field '_listStages[2].PatternIndex': 2 indices; a stage of fixed pieces needs at least 3 (or "
     "none, for pieces drawn at random)"},
    {"an index past the pool", With(&StageFile::stages, R"([{}, {}, {}, {"PatternIndex": [0, 3, 1]}])").Text(),
     "stages/bad.json: field '_listStages[3].PatternIndex[1]': 3 is not an index of _listPattern (0 to 2)"},
    {"a negative index", With(&StageFile::stages, R"([{}, {}, {"PatternIndex": [0, 1, 2, -1]}])").Text(),
     "stages/bad.json: field '_listStages[2].PatternIndex[3]': -1 is not an index of _listPattern (0 to 2)"},
    {"an index that is not whole", With(&StageFile::stages, R"([{}, {}, {"PatternIndex": [0, 1.5, 2]}])").Text(),
     "stages/bad.json: field '_listStages[2].PatternIndex[1]': expected a whole number (int32), found the number 1.5"},
    {"a chaos stage left to chance", With(&StageFile::chick, R"({"PatternIndex": []})").Text(),
     "stages/bad.json: field '_chickStage.PatternIndex': 0 indices; a chaos stage needs at least 3, which it shuffles"},
    {"a chaos stage of two pieces", With(&StageFile::eagle, R"({"PatternIndex": [1, 2]})").Text(),
     "stages/bad.json: field '_eagleStage.PatternIndex': 2 indices; a chaos stage needs at least 3, which it shuffles"},
    {"a chaos index past the pool", With(&StageFile::eagle, R"({"PatternIndex": [1, 2, 7]})").Text(),
     "stages/bad.json: field '_eagleStage.PatternIndex[2]': 7 is not an index of _listPattern (0 to 2)"},
    {"a misspelt key", R"({ "_listStage": [] })",
     "stages/bad.json: field '_listStage': StageData has no field of this name"},
    {"not an object", "[]", "stages/bad.json: the stage data must be a JSON object"},
    {"malformed JSON", "{ \"_listStages\": [ }",
     "stages/bad.json: JSON parse error at byte 19 (line 1, column 20): syntax error while parsing value - "
     "unexpected '}'; expected '[', '{', or a literal"},
};

TEST(StageData, EveryFaultOfAStageFileIsOneMessageNamingTheFileAndTheEntry) {
    TrackContent content;
    // Written before the loop because one case names it as 'tests/noprops'. Its child is called
    // "Prop", so a near match must not pass for "Props".
    content.Write("templates/tests/noprops.json", R"({ "name": "NoProps",
      "components": [ { "type": "PatternBehaviour" } ], "children": [ { "name": "Prop" } ] })");
    for (const BadStages& bad : kBadStages) {
        SCOPED_TRACE(bad.what);
        // Each case overwrites the same path, since the expected messages name stages/bad.json.
        content.Write("stages/bad.json", bad.text);
        try {
            StageData::Load("stages/bad.json");
            // A non-fatal failure, so the remaining cases still run when one file loads by
            // mistake.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), bad.error);
        }
    }
}

// Sound files load, including a piece whose props come from the template it is made from.
TEST(StageData, ASoundFileLoadsWithItsRecords) {
    TrackContent content;
    content.Write("templates/tests/derived.json", R"({ "template": "track/pieces/hurdles", "name": "Derived" })");
    content.Write("stages/fine.json",
                  With(&StageFile::list, R"(["tests/derived", "track/pieces/climb", "track/pieces/gaps"])").Text());
    const StageData data = StageData::Load("stages/fine.json");
    EXPECT_EQ(data._listPattern.size(), 3u);
    EXPECT_EQ(data._listStages.size(), 4u);
    EXPECT_EQ(data._listStages[2].PatternIndex, (std::vector<int32_t>{0, 1, 2}));
    // The reverse of the chick record's order, so mixing up the two chaos records would show here.
    EXPECT_EQ(data._eagleStage.PatternIndex, (std::vector<int32_t>{2, 1, 0}));

    const StageData shipped = StageData::Load("stages/stages.json");
    EXPECT_EQ(shipped._tutoPattern.size(), 2u);
}

// The track builder checks its data at Init: a bad file stops it there, before anything is built.
TEST(StageData, ABadStageFileStopsTheTrackBuilderAtInitWithItsMessage) {
    TrackContent content;
    content.Write("stages/bad.json", With(&StageFile::stages, R"([{}, {}, {"PatternIndex": [0, 1]}])").Text());
    TrackScene track;
    TrackField<std::string>(*track.builder, "_stageFile") = "stages/bad.json";
    try {
        track.builder->Init(2);
        ADD_FAILURE() << "built";
    } catch (const ContentError& e) {
        // File and Where are checked separately here; the first test covers how they join into one
        // message.
        EXPECT_EQ(e.File(), "stages/bad.json");
        EXPECT_EQ(e.Where(), "field '_listStages[2].PatternIndex'");
    }
    // Built pieces become children of this object, so a count of zero shows that none was left
    // behind.
    EXPECT_EQ(track.parent->ChildCount(), 0u);
    // After a failed Init the builder refuses to spawn, rather than working from rejected data.
    EXPECT_THROW(track.builder->SpawnStage(2), std::logic_error);

    // Data set in code is checked the same way, without a file to name.
    TrackField<std::string>(*track.builder, "_stageFile").clear();
    TestStages data;
    data.chick = {0, 1};
    track.SetStages(data);
    try {
        // Stage 2 does not use the chick record, so this also shows that Init checks records the
        // requested stage never touches.
        track.builder->Init(2);
        ADD_FAILURE() << "built";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "field '_chickStage.PatternIndex': 2 indices; a chaos stage needs at least 3, which it shuffles");
    }
}

// The shipped stage data: every stage builds (mirrored and chaos ones too), each piece has spawn points for the
// chasing bots standing on its ground, and an end point at x = 0 so that mirrored pieces stay joined.
TEST(StageData, EveryShippedStageBuildsWithSpawnPointsOnTheGround) {
    TrackContent content;
    TrackScene track;
    TrackField<std::string>(*track.builder, "_stageFile") = "stages/stages.json";
    track.builder->Init(0);
    const int stages = track.builder->GetNbStageMax();
    ASSERT_GE(stages, 6);
    std::set<std::string> seen;
    std::vector<int> indices;
    for (int i = 0; i < stages; ++i) indices.push_back(i);
    // Past the end of the list the entries repeat, mirrored on the first pass: with 6 stages, 8
    // and 10 are entries 2 and 4 again.
    for (int i : {stages + 2, stages + 4, PatternController::kChickStage, PatternController::kEagleStage}) {
        indices.push_back(i);
    }
    for (int index : indices) {
        SCOPED_TRACE(index);
        track.builder->SpawnStage(index);
        // Comes before the raycasts, which ask the physics world and not the scene objects.
        track.Settle();
        const auto& pieces = track.builder->GetPatternSpawneds();
        // Only indices 0 and 1 are one-piece tutorials; chaos stages and later passes have three
        // pieces.
        ASSERT_EQ(pieces.size(), index < 2 ? 1u : 3u);
        for (const auto& piece : pieces) {
            seen.insert(piece->Name());
            // This is a world position and the next piece starts there, so a sideways offset in
            // one piece would carry into those after it.
            EXPECT_NEAR(piece->GetEndPointPosition().x, 0, 1e-5);
            const auto& spawns = piece->GetPlayerSpawnTransform();
            ASSERT_GE(spawns.size(), 3u) << piece->Name();
            for (size_t s = 0; s < spawns.size(); ++s) {
                const glm::vec3 at = piece->GetPlayerSpawnByIndex(static_cast<int>(s));
                // Looks at most 1 unit straight down and only at the ground layer, whose number
                // the shift turns into a mask bit. Triggers are ignored so that a pad's volume
                // does not count as ground. A spawn 0.5 above a floor passes; one over a gap, or
                // more than 1 above the floor, fails.
                const auto ground = Physics::Raycast(at, {0, -1, 0}, 1, 1u << kGround, QueryTriggers::Ignore);
                EXPECT_TRUE(ground.has_value()) << piece->Name() << " spawn " << s;
            }
        }
    }
    // The match is exact in both directions: a piece no stage reaches fails it, and so does a new
    // piece whose name is not added here.
    EXPECT_EQ(seen, (std::set<std::string>{"TutorialFirst", "TutorialSecond", "Hurdles", "Climb", "Gaps", "WallRun",
                                           "Zipline", "Glass"}));
}

}  // namespace
