/*
 * Loads settings assets from JSON files under resources/ and checks their values, how they are
 * shared and how faults are reported. A library hands out one shared object per path, also when
 * several threads ask at once. A missing file gives null, while a file that exists but cannot be
 * used throws ContentError. The last test goes through the process-wide shared library instead of
 * the fixture's own.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/content/Resources.h"
#include "tests/platform/content/ContentTestSupport.h"

using namespace platform;
using contenttest::ContentTest;
using contenttest::OtherTuning;
using contenttest::Tuning;

namespace {

class SettingsAssetsTest : public ContentTest {
protected:
    // The cup template has to exist, because loading "prize" checks that the template it names can
    // be found.
    SettingsAssetsTest() {
        Write("templates/cup.json", R"({"name": "Cup"})");
        Write("resources/Race/Tuning.json",
              R"({"type": "Tuning", "fields": {"laps": 5, "names": ["a", "b"], "prize": "cup"}})");
    }
};

TEST_F(SettingsAssetsTest, AnAssetIsMadeOncePerPathAndShared) {
    std::shared_ptr<Tuning> tuning = library.Load<Tuning>("Race/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->laps, 5);
    EXPECT_EQ(tuning->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tuning->prize.name, "cup");
    // The asset's name is the last part of its path, without the folder.
    EXPECT_EQ(tuning->AssetName(), "Tuning");
    // These compare pointers, so they hold only if the typed and the untyped load return the very
    // same object.
    EXPECT_EQ(library.Load<Tuning>("Race/Tuning"), tuning);
    EXPECT_EQ(library.LoadAsset("Race/Tuning"), tuning);
    EXPECT_EQ(library.Load<Tuning>("Race/Missing"), nullptr);

    // A defaults-only asset needs no "fields".
    Write("resources/Defaults.json", R"({"type": "contenttest.Tuning"})");
    // The laps value 3 is the type's default, as the file sets no fields.
    EXPECT_EQ(library.Load<Tuning>("Defaults")->laps, 3);
}

TEST_F(SettingsAssetsTest, ThreadsLoadingTogetherGetTheSameAsset) {
    // Sized up front, so each thread writes its own element and the vector never moves while they
    // run.
    std::vector<std::shared_ptr<Tuning>> loaded(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < loaded.size(); ++i) {
        // The index is captured by value, because the loop changes it while the thread may still
        // be starting.
        threads.emplace_back([&, i] { loaded[i] = library.Load<Tuning>("Race/Tuning"); });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& asset : loaded) EXPECT_EQ(asset, loaded.front());
}

TEST_F(SettingsAssetsTest, BadAssetsNameTheFileAndTheFault) {
    struct Case {
        const char* path;
        const char* text;  // null: leave the file as the fixture wrote it
        const char* error;
    };
    // The first text is 19 bytes long, so the parse error at byte 19 is at its very end, where the
    // next key is expected.
    const Case cases[] = {
        {"Bad", "{\"type\": \"Tuning\", ", "resources/Bad.json: JSON parse error at byte 19"},
        {"Bad", R"({"fields": {}})", "resources/Bad.json: a settings asset needs a \"type\""},
        {"Bad", R"({"type": "Nope"})", "resources/Bad.json: unknown settings asset type 'Nope'"},
        {"Bad", R"({"type": "Mover"})", "resources/Bad.json: 'Mover' is a component, not a settings asset"},
        {"Bad", R"({"type": "Tuning", "fields": {"laps": "five"}})",
         "resources/Bad.json: field 'laps': expected a whole number (int32), found the string \"five\""},
        {"Bad", R"({"type": "Tuning", "fields": {"prize": "trophy"}})",
         "resources/Bad.json: field 'prize': the template 'trophy' resolves to nothing"},
        {"Bad", R"({"type": "Tuning", "field": {}})", "resources/Bad.json: unknown key 'field' in a settings asset"},
        {"Bad", R"({"type": "OtherTuning"})", "resources/Bad.json: the asset is a OtherTuning, not a Tuning"},
        {"../templates/cup", nullptr, "refused path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The last case writes nothing: the cup file does exist outside resources/, so the error
        // is about the path and not about a missing file.
        if (c.text) Write(std::string("resources/") + c.path + ".json", c.text);
        // Nearly all cases reuse the path "Bad", so a new library per case keeps an earlier load
        // from having a say in the next.
        ContentLibrary fresh{ContentFolder(folder.Path())};
        try {
            fresh.Load<Tuning>(c.path);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(SettingsAssetsTest, ResourcesLoadsThroughTheSharedLibrary) {
    ContentLibrary::SetShared(std::make_shared<ContentLibrary>(ContentFolder(folder.Path())));
    std::shared_ptr<Tuning> tuning = Resources::Load<Tuning>("Race/Tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("Race/Tuning"), tuning);
    EXPECT_EQ(Resources::Load<OtherTuning>("Nothing/Here"), nullptr);
    // Cleared so that later tests do not find a shared library that points at this test's folder.
    ContentLibrary::SetShared(nullptr);
}

}  // namespace
