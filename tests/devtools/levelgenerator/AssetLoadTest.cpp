/*
 * Writes small chooser and picker assets to a temporary content folder and checks that a bad
 * configuration fails while it loads, with a message that names the file and the entry at fault.
 * The fixture shares a content library over that folder, and LoadError writes one asset, loads it
 * and turns the outcome into a string. The table test runs its rows through the same asset path,
 * so it renews the shared library for each row.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "devtools/levelgenerator/DeckPicker.h"
#include "devtools/levelgenerator/InfiniteChooser.h"
#include "devtools/levelgenerator/StageChooser.h"
#include "platform/content/ContentLibrary.h"
#include "platform/reflect/ContentError.h"
#include "tests/support/TemporaryFolder.h"

namespace devtoolstest {
namespace {

namespace lg = Orvane::Services::GameTools::LevelGenerator;

// A content folder of one piece template and the asset under test.
class AssetLoadTest : public ::testing::Test {
protected:
    AssetLoadTest() {
        // The folders come first because an ofstream does not create them. Each stream is a
        // temporary that closes at the end of its statement, so the files are complete before the
        // library reads them.
        std::filesystem::create_directories(content / "templates/levelgenerator");
        std::filesystem::create_directories(content / "resources/LevelGenerator");
        std::ofstream(content / "templates/levelgenerator/piece.json") << R"({"name": "Piece"})";
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(content.Path())));
    }
    // The shared library outlives the test object, so it is cleared here, before the member
    // content is destroyed and its folder goes away.
    ~AssetLoadTest() override { platform::ContentLibrary::SetShared(nullptr); }

    // The load's error message; empty when it loads.
    template <class Asset>
    std::string LoadError(const std::string& type, const std::string& fields) {
        // Opening the stream empties the file, so each call replaces the asset of the call before.
        std::ofstream(content / "resources/LevelGenerator/Asset.json")
            << R"({"type": ")" << type << R"(", "fields": )" << fields << "}";
        try {
            auto asset = platform::ContentLibrary::Shared()->Load<Asset>("LevelGenerator/Asset");
            // A null asset gives "missing", which keeps it apart from a good load. Exceptions
            // other than ContentError are not caught and fail the test.
            return asset ? "" : "missing";
        } catch (const platform::ContentError& e) {
            return e.what();
        }
    }

    platform::testing::TemporaryFolder content;
};

TEST_F(AssetLoadTest, ABadConfigurationFailsItsLoadNamingTheFileAndTheEntry) {
    struct Case {
        const char* what;
        std::string type;
        std::string fields;
        std::string error;  // empty: loads
    };
    // The good rows sit at the edges: a weight of 0 is fine beside a positive one, and a range
    // from 3 to 3 covers one level. The negative weight is in the second configuration, so the
    // message has to carry index 1 and not just 0.
    const Case cases[] = {
        {"good infinite", "InfiniteChooser",
         R"({"ProceduralConfigs": [{"Description": "warm", "UntilScore": 5, "Probabilities": [{"DeckName": "a", "Weight": 0}, {"DeckName": "b", "Weight": 2}]}]})",
         ""},
        {"negative weight", "InfiniteChooser",
         R"({"ProceduralConfigs": [{"Description": "ok", "Probabilities": [{"DeckName": "a", "Weight": 1}]}, {"Description": "warm", "Probabilities": [{"DeckName": "a", "Weight": -1}]}]})",
         "ProceduralConfigs[1] 'warm': the weight of 'a' is negative (-1)"},
        {"all weights 0", "InfiniteChooser",
         R"({"ProceduralConfigs": [{"Description": "flat", "Probabilities": [{"DeckName": "a", "Weight": 0}, {"DeckName": "b", "Weight": 0}]}]})",
         "ProceduralConfigs[0] 'flat': every weight is 0"},
        {"good stage", "StageChooser",
         R"({"ProceduralLevels": [{"LevelDescription": "one", "FromLevel": 3, "ToLevel": 3}]})", ""},
        {"inverted range", "StageChooser",
         R"({"ProceduralLevels": [{"LevelDescription": "late", "FromLevel": 5, "ToLevel": 3}]})",
         "ProceduralLevels[0] 'late': FromLevel 5 is above ToLevel 3"},
        {"missing template", "DeckPicker",
         R"({"Decks": [{"Name": "a", "Patterns": ["levelgenerator/piece", "levelgenerator/gone"]}]})",
         "levelgenerator/gone"},
    };
    for (const Case& c : cases) {
        // The library keeps what it loaded: each case reads its file afresh.
        platform::ContentLibrary::SetShared(
            std::make_shared<platform::ContentLibrary>(platform::ContentFolder(content.Path())));
        std::string error;
        // The type is given twice, as text for the file and as the template argument here. A new
        // type needs its own line, or error stays empty and a row that expects a good load passes
        // without loading anything.
        if (c.type == "InfiniteChooser") error = LoadError<lg::InfiniteChooser>(c.type, c.fields);
        if (c.type == "StageChooser") error = LoadError<lg::StageChooser>(c.type, c.fields);
        if (c.type == "DeckPicker") error = LoadError<lg::DeckPicker>(c.type, c.fields);
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.what;
            // A good load has an empty message, in which the search for the file path below would
            // fail.
            continue;
        }
        // The path and the entry are searched for separately, so the message is free to hold other
        // text around them.
        EXPECT_NE(error.find("resources/LevelGenerator/Asset.json"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace devtoolstest
