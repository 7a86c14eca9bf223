/*
 * Asks the choosers for patterns and checks which piece comes back for a score, a level or a
 * position. The request travels as pattern data under the keys score, level and index, and
 * Generator joins each chooser to the fixture's picker, whose decks supply the pieces. The stage
 * chooser also saves its procedural choices in DataCache, so some tests fill, clear or carry over
 * that entry to tell a saved choice from a new draw. The last test goes through Spawn to see how
 * empty lists are reported.
 */
#include <gtest/gtest.h>

#include "core/data/DataCache.h"
#include "devtools/levelgenerator/DebugChooser.h"
#include "devtools/levelgenerator/InfiniteChooser.h"
#include "devtools/levelgenerator/StageChooser.h"
#include "platform/random/Random.h"
#include "tests/devtools/levelgenerator/LevelGeneratorFixture.h"

namespace devtoolstest {
namespace {

using lg::MakePatternData;
using Orvane::Services::DevTools::Cache::DataCache;

std::string NameOf(const std::optional<platform::TemplateRef>& pattern) {
    // Cuts the folder off, so "levelgenerator/turn" becomes "turn". In a name without a slash,
    // npos + 1 wraps to 0 and the whole name is kept.
    return pattern ? pattern->name.substr(pattern->name.find('/') + 1) : "none";
}

TEST_F(LevelGeneratorTest, TheInfiniteChooserGivesItsScriptedPatternsThenTheConfigOfTheScore) {
    auto chooser = std::make_shared<lg::InfiniteChooser>();
    chooser->ScriptedPatterns = {Piece("turn"), Piece("ramp"), Piece("wall")};
    // UntilScore includes its own value: 10 still belongs to "low", 20 to "high", and 30 lies past
    // both and stays with the last. The deck is written "alpha" here and still finds "Alpha", as
    // names match whatever their case.
    chooser->ProceduralConfigs = {{"low", 10, {{"alpha", 1}}}, {"high", 20, {{"Beta", 1}}}};
    Generator(chooser);
    struct Case {
        int score;
        std::string deck;  // a piece of it, or the exact scripted piece
    };
    // Scripted first whatever the score, then 0 and 10 the first config, 20 the second, 30 the last.
    const Case cases[] = {{50, "turn"},  {50, "ramp"}, {0, "wall"},  {0, "Alpha"},
                          {10, "Alpha"}, {20, "Beta"}, {30, "Beta"}, {-5, "Alpha"}};
    // One chooser serves all rows, so their order matters: the first three calls use up the
    // scripted pieces, and only then does the score decide.
    for (const Case& c : cases) {
        auto data = MakePatternData({{"score", c.score}});
        const std::string piece = NameOf(chooser->GetPattern(data.get()));
        if (c.deck == "Alpha") {
            // The deck is known but the piece in it is drawn. The two decks share no piece, so the
            // piece alone tells which deck was used.
            EXPECT_TRUE(piece == "straight" || piece == "turn" || piece == "ramp") << c.score << ": " << piece;
        } else if (c.deck == "Beta") {
            EXPECT_TRUE(piece == "gap" || piece == "wall") << c.score << ": " << piece;
        } else {
            EXPECT_EQ(piece, c.deck) << c.score;
        }
    }
}

TEST_F(LevelGeneratorTest, WeightsOneAndThreeDrawTheSecondDeckAboutThreeTimesInFour) {
    // A fixed seed makes the draws, and so the result, the same on each run.
    platform::Random::Seed(42);
    const lg::ProceduralInfiniteConfig config{"", 0, {{"a", 1}, {"b", 3}, {"never", 0}}};
    int b = 0;
    int never = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        const std::string name = config.RandomDeckName();
        b += name == "b";
        never += name == "never";
    }
    // The weights add up to 4, so b should get 3/4 of the draws, 6000 of 8000. The tolerance
    // accepts 5840 to 6160.
    EXPECT_NEAR(static_cast<double>(b) / draws, 0.75, 0.02);
    EXPECT_EQ(never, 0);
}

TEST_F(LevelGeneratorTest, TheStageChooserClampsScriptedLevelsAndPositions) {
    auto chooser = std::make_shared<lg::StageChooser>();
    chooser->ScriptedLevels = {{"first", {Piece("straight"), Piece("turn"), Piece("ramp")}},
                               {"second", {Piece("gap")}}};
    Generator(chooser);
    struct Case {
        int level, index;
        const char* piece;
    };
    // Both numbers are clamped to what exists: index 9 in a level of three pieces gives the last
    // one, level 5 gives the second level, and -1/-3 gives the first piece of the first level.
    const Case cases[] = {{0, 0, "straight"}, {0, 2, "ramp"}, {0, 9, "ramp"},
                          {1, 0, "gap"},      {5, 0, "gap"},  {-1, -3, "straight"}};
    for (const Case& c : cases) {
        auto data = MakePatternData({{"level", c.level}, {"index", c.index}});
        EXPECT_EQ(NameOf(chooser->GetPattern(data.get())), c.piece) << c.level << "/" << c.index;
    }
    EXPECT_EQ(chooser->GetLevelLength(0), 3);
    EXPECT_EQ(chooser->GetLevelLength(7), 1);
}

TEST_F(LevelGeneratorTest, ResetCounterLooksLevelsUpAfterTheScriptedOnes) {
    auto chooser = std::make_shared<lg::StageChooser>();
    chooser->ScriptedLevels = {{"s0", {Piece("straight")}}, {"s1", {Piece("straight")}}};
    // A pattern entry with false takes the given index, so {"Alpha", false, 1} is "turn" on every
    // draw and the expected names can be exact.
    chooser->ProceduralLevels = {{"p0", 0, 0, {{"Alpha", false, 1}}},
                                 {"p1", 1, 9, {{"Beta", false, 0}, {"Beta", false, 1}}}};
    for (bool reset : {true, false}) {
        chooser->ResetCounterForProceduralLevels = reset;
        // Both passes ask for level 2, position 0. The saved choices are removed so that the first
        // pass cannot answer for the second.
        DataCache::RemoveOne(std::string(lg::StageChooser::CACHE_KEY));
        Generator(chooser);
        auto data = MakePatternData({{"level", 2}, {"index", 0}});
        // With the reset, level 2 becomes 2 - 2 scripted = 0 and falls in p0, which gives "turn"
        // and length 1. Without it, 2 falls in p1's range 1 to 9, which gives "gap" and length 2.
        EXPECT_EQ(NameOf(chooser->GetPattern(data.get())), reset ? "turn" : "gap") << reset;
        EXPECT_EQ(chooser->GetLevelLength(2), reset ? 1 : 2);
    }
}

TEST_F(LevelGeneratorTest, AProceduralChoiceIsSavedAndComesBackAfterARestart) {
    // Each call builds a new chooser, so a repeated choice can come only from the saved data and
    // not from the object's memory.
    auto makeChooser = [this] {
        auto chooser = std::make_shared<lg::StageChooser>();
        chooser->ProceduralLevels = {{"any", 0, 9, {{"Alpha", true, 0}, {"Beta", true, 0}, {"RANDOM", true, 0}}}};
        Generator(chooser);
        return chooser;
    };
    auto data = MakePatternData({{"level", 4}, {"index", 2}});
    const std::string first = NameOf(makeChooser()->GetPattern(data.get()));
    auto saved = DataCache::GetJSONObject(std::string(lg::StageChooser::CACHE_KEY));
    ASSERT_TRUE(saved);
    // Choices are saved by level and then position. Position 2 is the RANDOM entry, and what is
    // saved is the deck that was drawn, not the word RANDOM, which could resolve differently next
    // time.
    const auto& choice = (*saved)["4"]["2"];
    EXPECT_TRUE(choice["name"].Value() == "Alpha" || choice["name"].Value() == "Beta") << saved->ToString();
    EXPECT_EQ(picker->Decks[choice["name"].Value() == "Alpha" ? 0 : 1].Patterns[choice["index"].AsInt()].name,
              "levelgenerator/" + first);

    host().StepFrames(1);
    Restart();
    // A new draw could match the first piece by luck, but hardly under three different seeds.
    for (uint64_t seed : {7u, 8u, 9u}) {
        platform::Random::Seed(seed);
        EXPECT_EQ(NameOf(makeChooser()->GetPattern(data.get())), first) << seed;
    }
}

TEST_F(LevelGeneratorTest, ASavedDeckThatNoLongerExistsIsDroppedDrawnAgainAndSaved) {
    // The index 1 would be valid in either deck, so only the unknown name makes this entry stale.
    // The cast below holds because the text is an object at its top level.
    auto stale = Orvane::Libs::JSON::JSONNode::Parse(R"({"0": {"0": {"name": "Gone", "index": 1}}})");
    DataCache::CacheJSONObject(std::string(lg::StageChooser::CACHE_KEY),
                               std::static_pointer_cast<Orvane::Libs::JSON::JSONObject>(stale));
    auto chooser = std::make_shared<lg::StageChooser>();
    chooser->ProceduralLevels = {{"any", 0, 9, {{"Beta", false, 1}}}};
    Generator(chooser);
    auto data = MakePatternData({{"level", 0}, {"index", 0}});
    // "wall" is index 1 of Beta, the only entry of the level, so the new draw has a single
    // possible result.
    EXPECT_EQ(NameOf(chooser->GetPattern(data.get())), "wall");
    EXPECT_EQ(log.Count("the saved choice 'Gone' of level 0 position 0 is dropped", platform::LogLevel::Warning), 1u);
    EXPECT_EQ((*DataCache::GetJSONObject(std::string(lg::StageChooser::CACHE_KEY)))["0"]["0"]["name"].Value(), "Beta");
}

TEST_F(LevelGeneratorTest, TheDebugChooserCyclesItsLevelOrRepeatsItsPattern) {
    auto chooser = std::make_shared<lg::DebugChooser>();
    chooser->DebugMode = lg::DEBUG_MODE::LEVEL;
    chooser->DebugLevel = {Piece("turn"), Piece("gap")};
    chooser->DebugPattern = Piece("wall");
    Generator(chooser);
    std::string order;
    // Three calls on a level of two pieces show the wrap back to the first. The debug chooser is
    // asked without any pattern data.
    for (int i = 0; i < 3; ++i) order += NameOf(chooser->GetPattern(nullptr)) + " ";
    EXPECT_EQ(order, "turn gap turn ");
    chooser->DebugMode = lg::DEBUG_MODE::PATTERN;
    EXPECT_EQ(NameOf(chooser->GetPattern(nullptr)), "wall");
}

TEST_F(LevelGeneratorTest, AnEmptyListGivesNoPatternAndOneErrorLineNamingTheField) {
    struct Case {
        const char* field;
        std::shared_ptr<lg::PatternChooser> chooser;
        lg::PatternDataPtr data;
    };
    auto debug = std::make_shared<lg::DebugChooser>();
    debug->DebugMode = lg::DEBUG_MODE::LEVEL;
    auto infinite = std::make_shared<lg::InfiniteChooser>();
    auto noWeights = std::make_shared<lg::InfiniteChooser>();
    noWeights->ProceduralConfigs = {{"empty", 10, {}}};
    auto stage = std::make_shared<lg::StageChooser>();
    auto emptyLevel = std::make_shared<lg::StageChooser>();
    emptyLevel->ScriptedLevels = {{"nothing", {}}};
    auto emptyProcedural = std::make_shared<lg::StageChooser>();
    emptyProcedural->ProceduralLevels = {{"nothing", 0, 9, {}}};
    auto emptyDeck = std::make_shared<lg::StageChooser>();
    emptyDeck->ProceduralLevels = {{"to empty deck", 0, 9, {{"Empty", true, 0}}}};
    // The fixture already holds two decks, so this one gets index 2, the number expected in the
    // last row's message.
    picker->Decks.push_back({"Empty", {}});
    const Case cases[] = {
        {"nothing in DebugLevel", debug, nullptr},
        {"nothing in ScriptedPatterns and ProceduralConfigs", infinite, nullptr},
        {"nothing in ProceduralConfigs[0].Probabilities", noWeights, nullptr},
        {"nothing in ScriptedLevels and ProceduralLevels", stage, nullptr},
        {"nothing in ScriptedLevels[0].Patterns", emptyLevel, nullptr},
        {"nothing in ProceduralLevels[0].Patterns", emptyProcedural, nullptr},
        {"nothing in Decks[2] 'Empty'.Patterns", emptyDeck, nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto& generator = Generator(c.chooser);
        EXPECT_EQ(generator.Spawn(c.data.get()), nullptr) << c.field;
        // The two counts together say that there is exactly one error and that it is the one
        // naming the field. The log is cleared for each row to make that possible.
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 1u) << c.field;
        EXPECT_EQ(log.Count(c.field, platform::LogLevel::Error), 1u) << c.field;
    }
    EXPECT_TRUE(spawner->GetCurrentPatterns().empty());
}

}  // namespace
}  // namespace devtoolstest
