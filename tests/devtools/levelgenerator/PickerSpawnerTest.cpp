/*
 * Checks the parts around the choosers: how the deck picker turns a name and an optional index
 * into a piece and reports its choice, how the spawner lines pieces up and forgets them, and how
 * the generator's typed getters treat an unset or different part.
 */
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "devtools/levelgenerator/DebugChooser.h"
#include "devtools/levelgenerator/StageChooser.h"
#include "tests/devtools/levelgenerator/LevelGeneratorFixture.h"

namespace devtoolstest {
namespace {

using lg::MakePatternData;

// Without an index the key is left out altogether rather than set to 0, because the picker then
// draws any piece of the deck.
lg::PatternDataPtr Request(const std::string& name, std::optional<int> index = std::nullopt) {
    auto data = index ? MakePatternData({{"index", *index}}) : MakePatternData();
    data->Set("name", Orvane::Libs::JSON::JSONNode::FromObject(name));
    return data;
}

TEST_F(LevelGeneratorTest, TheDeckPickerResolvesNamesListsAndRandom) {
    struct Case {
        std::string name;
        std::optional<int> index;
        std::set<std::string> decks;  // the output names that may come
        std::set<std::string> pieces;
    };
    // Index 7 is clamped to the last of Alpha's three pieces, "ramp". A comma list or RANDOM draws
    // the deck first and then takes index 0 in it, so only "straight" or "gap" can come.
    const Case cases[] = {
        {"beta", 1, {"Beta"}, {"levelgenerator/wall"}},
        {"Alpha", 7, {"Alpha"}, {"levelgenerator/ramp"}},
        {"Alpha", std::nullopt, {"Alpha"}, {"levelgenerator/straight", "levelgenerator/turn", "levelgenerator/ramp"}},
        {"alpha,BETA", 0, {"Alpha", "Beta"}, {"levelgenerator/straight", "levelgenerator/gap"}},
        {"RANDOM", 0, {"Alpha", "Beta"}, {"levelgenerator/straight", "levelgenerator/gap"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> decks;
        // The deck sets are compared exactly after the loop, so both decks must turn up; forty
        // draws make a miss very unlikely.
        for (int i = 0; i < 40; ++i) {
            auto output = MakePatternData();
            auto pattern = picker->GetPattern(Request(c.name, c.index).get(), *output);
            ASSERT_TRUE(pattern);
            EXPECT_TRUE(c.pieces.count(pattern->name)) << c.name << ": " << pattern->name;
            decks.insert((*output)["name"].Value());
            const auto& deck = picker->Decks[(*output)["name"].Value() == "Alpha" ? 0 : 1];
            // The output has to lead back to the piece returned, with the deck's own spelling even
            // when "alpha" was asked for.
            EXPECT_EQ(deck.Patterns[(*output)["index"].AsInt()], *pattern);
        }
        EXPECT_EQ(decks, c.decks) << c.name;
    }
    try {
        picker->GetPattern(Request("Gamma").get());
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Name doesn't exists");
    }
}

TEST_F(LevelGeneratorTest, PiecesChainFromEndToEndAndAfterDespawnAllStartAtTheOrigin) {
    auto chooser = std::make_shared<lg::DebugChooser>();
    // The mode is left at its default, which repeats DebugPattern.
    chooser->DebugPattern = Piece("straight");
    auto& generator = Generator(chooser);
    auto* first = generator.Spawn();
    auto* second = generator.Spawn();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(0, 0, 0));
    // The second piece starts where the first one ends, 10 along z.
    EXPECT_EQ(second->GetTransform().Position(), glm::vec3(0, 0, 10));
    EXPECT_TRUE(first->Object().IsActiveInHierarchy());
    EXPECT_EQ(first->Object().GetTransform().Parent(), &generator.GetTransform());
    EXPECT_EQ(spawner->GetCurrentPatterns().size(), 2u);

    spawner->DespawnAll();
    EXPECT_TRUE(spawner->GetCurrentPatterns().empty());
    // Destruction is only pending at this point, so second can still be read in this frame.
    EXPECT_TRUE(second->Object().IsDestroyPending());
    // The previous end was the destroyed piece's: the next starts at the origin, in this frame and the next.
    EXPECT_EQ(generator.Spawn()->GetTransform().Position(), glm::vec3(0, 0, 0));
    host().StepFrames(1);
    spawner->DespawnAll();
    host().StepFrames(1);
    EXPECT_EQ(generator.Spawn()->GetTransform().Position(), glm::vec3(0, 0, 0));
}

TEST_F(LevelGeneratorTest, TypedGettersGiveNoneWhenUnsetAndFailForAnotherKind) {
    auto& generator = Generator(std::make_shared<lg::DebugChooser>());
    EXPECT_NE(generator.GetChooser<lg::DebugChooser>(), nullptr);
    EXPECT_EQ(generator.GetPicker<lg::DeckPicker>(), picker.get());
    // A chooser of another kind throws, while null is kept for one that is not set, so callers can
    // tell the two apart.
    EXPECT_THROW(generator.GetChooser<lg::StageChooser>(), std::bad_cast);
    generator.PatternChooser = nullptr;
    EXPECT_EQ(generator.GetChooser<lg::StageChooser>(), nullptr);
}

}  // namespace
}  // namespace devtoolstest
