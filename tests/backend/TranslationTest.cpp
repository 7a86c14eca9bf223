// Translations from a file in a read-only folder, and version patches over the real data cache.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "backend/LocalizedTextBehaviour.h"
#include "backend/LocalizedTranslate.h"
#include "backend/PatchingApplier.h"
#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/web/StreamingAssets.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/backend/BackendRun.h"
#include "tests/backend/StoreRun.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::DevTools::PatchingApplier;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Language::LocalizedTranslate;
using Orvane::Tools::Engine::StreamingAssets;

// The members are built before the constructor's body runs, so readOnly already has its path when
// the body hands it on. The log capture covers the whole test, which lets a check look for a line
// written at any step before it.
class TranslationTest : public platform::testing::RuntimeFixture {
protected:
    TranslationTest() {
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string());
    }
    ~TranslationTest() override {
        // The members are destroyed after this body, so the folder has its write right back by the
        // time readOnly goes. Entries can't be removed from a folder that lacks it.
        chmod(readOnly.Path().c_str(), 0755);
        // The path is static state that outlives the fixture, so it is cleared here and no later
        // test reads from a folder that is gone.
        StreamingAssets::SetStreamingAssetsPath(std::nullopt);
    }
    // Writes the file, then takes the folder's write right away, as an installed app's files are.
    void Ship(const std::string& text) {
        backendtest::WriteFile(readOnly / "translations.json", text);
        // 0555 leaves reading and entering but no writing, for the owner too. A test that ships a
        // second file has to give the right back first.
        chmod(readOnly.Path().c_str(), 0555);
    }
    // Init returns the dictionary at once and the reading goes on over the frames, so the five
    // frames give it time to finish before a test looks a word up.
    std::shared_ptr<LocalizedTranslate> Load() {
        auto dictionary = LocalizedTranslate::Init(std::nullopt, "translations.json");
        host().StepFrames(5);
        return dictionary;
    }

    platform::testing::TemporaryFolder readOnly;
    backendtest::AllLogTags tags;
    platform::LogCapture log;
};

TEST_F(TranslationTest, WordsAndGroupsAreKeyedAndLookedUpWithTheirFallbacks) {
    // A word inside a group is keyed by its innermost group alone: "play" in "menu" becomes
    // menu_play, while "play" in "shop", itself inside "menu", becomes shop_play and not
    // menu_shop_play.
    Ship(R"({"title":{"en":"Sky Dash","fr":"Ciel"},
             "menu":{"play":{"en":"Play","de":"Spielen"},"shop":{"play":{"en":"Buy"}}},
             "rare":{"fr":"Seulement"}})");
    // Before any Init a lookup throws instead of returning the key. An Init that names neither an
    // address nor a file returns null and leaves the dictionary uninitialised.
    EXPECT_THROW(LocalizedTranslate::GetLocalized("title"), std::logic_error);
    EXPECT_FALSE(LocalizedTranslate::IsInitialized());
    EXPECT_EQ(LocalizedTranslate::Init(std::nullopt, std::nullopt), nullptr);
    auto dictionary = Load();
    ASSERT_TRUE(LocalizedTranslate::IsInitialized());
    // Once a dictionary exists, Init returns that one whatever sources it is given.
    EXPECT_EQ(LocalizedTranslate::Init("https://elsewhere", "other.json"), dictionary);

    // A language of std::nullopt leaves the choice to the device.
    struct Case {
        const char* key;
        std::optional<std::string> language;
        const char* shown;
    };
    // The lookup tries the language, then "en", then gives the key itself. So title in "de" falls
    // to "Sky Dash", shop_play in "fr" falls to "Buy", and a key that was never read comes back as
    // it was asked for.
    const Case cases[] = {
        {"title", "fr", "Ciel"},        {"title", "de", "Sky Dash"}, {"title", std::nullopt, "Sky Dash"},
        {"menu_play", "de", "Spielen"}, {"shop_play", "fr", "Buy"},  {"absent", "en", "absent"},
        {"rare", "de", "rare"},  // neither the language nor "en": the key
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizedTranslate::GetLocalized(c.key, c.language), c.shown) << c.key;
    EXPECT_EQ(dictionary->Translates().at("title")->ToString(), "{en, Sky Dash} {fr, Ciel} ");

    // The device's language is read at each lookup, so the change shows without loading the file
    // again.
    runtime->GetDevice().SetLanguage("fr");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("title"), "Ciel");
}

TEST_F(TranslationTest, ABrokenFileIsLoggedAndKeepsWhatWasRead) {
    // "b" inside "menu" already makes the key menu_b, so the top-level "menu_b" repeats it. The
    // words are taken in order and stop there: "a" and the first menu_b stay, "c" is never
    // reached.
    Ship(R"({"a":{"en":"A"},"menu":{"b":{"en":"B"}},"menu_b":{"en":"again"},"c":{"en":"C"}})");
    Load();
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_b"), "B");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("c"), "c") << "the filling ended at the repeated key";
    EXPECT_TRUE(log.Contains("\"menu_b\" is given twice"));

    // The same arguments gave null before any dictionary existed; here they hand back the one that
    // Load made.
    auto dictionary = LocalizedTranslate::Init(std::nullopt, std::nullopt);
    chmod(readOnly.Path().c_str(), 0755);
    Ship("not json {");
    auto loaded = dictionary->LoadLocalFile("translations.json");
    std::optional<std::string> error;
    // The handler runs only if the load fails. After a load that succeeded, error would still be
    // empty and the comparison below would not hold.
    loaded.Catch([&](std::exception_ptr e) { error = platform::ErrorMessage(e); });
    host().StepFrames(5);
    EXPECT_EQ(error, LocalizedTranslate::kInvalidContent);
    // The failed load leaves the words of the first file in place.
    EXPECT_EQ(LocalizedTranslate::GetLocalized("a"), "A");
}

TEST_F(TranslationTest, ATextComponentShowsItsTranslationInItsCaseWithItsValue) {
    using Orvane::Services::DevTools::Language::LocalizedTextBehaviour;
    using Orvane::Services::DevTools::Language::TEXTCASE_TYPE;
    // The score text holds three forms in braces, to show which of them takes the value. The title
    // begins with a letter outside ASCII, to show that the change of case covers those too.
    Ship(R"({"score":{"en":"Score: {0} of {1} {total}"},"title":{"en":"élan"}})");

    platform::SceneObject& label = platform::SceneObject::Create("Label");
    auto& text = label.AddComponent<platform::Text>();
    text.SetText("raw");
    auto& localized = label.AddComponent<LocalizedTextBehaviour>();
    localized.LocalizedKey = "score";
    localized.UsesEndedValue = true;
    localized.DefaultValue = "7";
    localized.CaseType = TEXTCASE_TYPE::UPPER_CASE;
    // A frame without a dictionary must neither throw, as a bare lookup does, nor replace the text
    // with the key.
    host().StepFrames(1);
    EXPECT_EQ(text.GetText(), "raw") << "untranslated until the dictionary exists";

    Load();
    // The text is checked without another frame, so SetValue has to refresh it by itself. The
    // value 12 takes the place of the default 7.
    localized.SetValue(12);
    EXPECT_EQ(text.GetText(), "SCORE: 12 OF {1} {TOTAL}") << "only the literal {0} is replaced";

    // This object has no Text, so the component writes to the TextMesh instead, clears isText and
    // passes its sorting layer on to the MeshRenderer beside it.
    platform::SceneObject& sign = platform::SceneObject::Create("Sign");
    auto& renderer = sign.AddComponent<platform::MeshRenderer>();
    auto& mesh = sign.AddComponent<platform::TextMesh>();
    auto& title = sign.AddComponent<LocalizedTextBehaviour>();
    title.LocalizedKey = "title";
    title.CaseType = TEXTCASE_TYPE::UPPER_CASE;
    title.TextMeshSortingLayer = "Front";
    host().StepFrames(1);
    EXPECT_EQ(mesh.GetText(), "\u00c9LAN");
    EXPECT_FALSE(title.isText);
    EXPECT_EQ(renderer.SortingLayerName(), "Front");

    // With neither a Text nor a TextMesh the component only logs its message, and the frame goes
    // on.
    platform::SceneObject::Create("Bare").AddComponent<LocalizedTextBehaviour>();
    host().StepFrames(1);
    EXPECT_TRUE(log.Contains(LocalizedTextBehaviour::kNoText));
    EXPECT_EQ(LocalizedTextBehaviour::Format("Lower \u00c9", false, "", TEXTCASE_TYPE::LOWER_CASE), "lower \u00e9");
}

// Each registered patch notes its version in ran, so the list shows which patches ran and in what
// order.
class PatchTest : public backendtest::StoreRunFixture {
protected:
    void Register(const std::vector<std::string>& versions) {
        for (const std::string& version : versions) {
            // The version is captured by value, because the patch runs in Apply, long after the
            // loop's variable has ended.
            PatchingApplier::RegisterPatch(version, [this, version] { ran.push_back(version); });
        }
    }
    // A missing entry and an entry that holds null both count as nothing saved.
    std::optional<std::string> Saved() const {
        auto value = DataCache::GetValue(PatchingApplier::KeyVersion);
        return value && !value->IsNull() ? std::optional(value->Value()) : std::nullopt;
    }
    // This hides the base's Restart and also empties ran, so the checks after it see only the new
    // run. Patches have to be registered again afterwards, while the saved version is still in the
    // cache.
    void Restart() {
        StoreRunFixture::Restart();
        ran.clear();
    }
    std::vector<std::string> ran;
};

TEST_F(PatchTest, PatchesAboveTheSavedVersionRunInOrderAndTheVersionIsSavedAfterThem) {
    runtime->GetDevice().SetAppVersion("1.2");
    // The versions are registered out of order on purpose, since Apply has to sort them.
    // Registering one of them twice is refused at once.
    Register({"1.0", "2.0", "1.1", "1.2"});
    EXPECT_THROW(PatchingApplier::RegisterPatch("1.1", [] {}), std::invalid_argument);
    // Nothing is saved yet, so the argument serves as the old version: 1.0 itself is skipped and
    // 1.1, 1.2 and 2.0 run. What is saved is the app's version, 1.2, and not the highest patch
    // that ran.
    PatchingApplier::Apply("1.0");
    EXPECT_EQ(ran, (std::vector<std::string>{"1.1", "1.2", "2.0"}));
    EXPECT_EQ(Saved(), "1.2");
    backendtest::AllLogTags tags;
    // The capture starts only now, so the message it finds can come only from the second Apply.
    platform::LogCapture log;
    PatchingApplier::Apply("1.0");
    EXPECT_TRUE(log.Contains(PatchingApplier::ALREADY_PATCH));
    EXPECT_EQ(ran.size(), 3u);

    // Reaching 2.0 runs its patch again: patches must be safe to run twice.
    Restart();
    runtime->GetDevice().SetAppVersion("2.0");
    Register({"1.2", "2.0"});
    // Without an argument the old version is the saved 1.2, so the patch for 1.2 is skipped.
    PatchingApplier::Apply();
    EXPECT_EQ(ran, std::vector<std::string>{"2.0"});
    EXPECT_EQ(Saved(), "2.0");
}

TEST_F(PatchTest, AFirstRunSavesItsVersionSoTheNextUpdatesPatchesRun) {
    runtime->GetDevice().SetAppVersion("1.0");
    Register({"1.1"});
    // With neither a saved version nor an argument there is nothing to update from: no patch runs,
    // yet the app's version is saved. That saved 1.0 is what makes the patch for 1.1 run after the
    // restart.
    PatchingApplier::Apply();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Saved(), "1.0");

    Restart();
    runtime->GetDevice().SetAppVersion("1.1");
    Register({"1.1"});
    PatchingApplier::Apply();
    EXPECT_EQ(ran, std::vector<std::string>{"1.1"});
}

// A failed run saves nothing, so the next start tries again.
TEST_F(PatchTest, ABadVersionOrAFailingPatchRunsNothingMoreAndSavesNothing) {
    runtime->GetDevice().SetAppVersion("1.3");
    // Registration accepts "1.x"; the text is checked only when Apply compares the versions.
    Register({"1.1", "1.x"});
    EXPECT_THROW(PatchingApplier::Apply("1.0"), std::invalid_argument);
    EXPECT_TRUE(ran.empty()) << "every version is checked before any patch runs";
    EXPECT_EQ(Saved(), std::nullopt);

    Restart();
    runtime->GetDevice().SetAppVersion("1.3");
    Register({"1.1", "1.3"});
    // It is registered last but sorts between 1.1 and 1.3, so 1.1 has run when it throws and 1.3
    // is never reached. The exception leaves Apply as it was thrown.
    PatchingApplier::RegisterPatch("1.2", [] { throw std::runtime_error("patch failed"); });
    EXPECT_THROW(PatchingApplier::Apply("1.0"), std::runtime_error);
    EXPECT_EQ(ran, std::vector<std::string>{"1.1"});
    EXPECT_EQ(Saved(), std::nullopt);
}

TEST(PatchVersions, CompareVersionString) {
    struct Case {
        std::optional<std::string> first, second;
        int expected;
    };
    // The parts compare as numbers, so 2 is below 10 although "2" sorts after "1" as text, and
    // "01" equals "1". When all shared parts are equal the shorter version is the lower. Two
    // missing versions give -1 and not 0, so swapping the arguments does not always flip the sign.
    const Case cases[] = {{"1.2", "1.10", -1},     {"1.10", "1.2", 1},    {"1.2", "1.2.0", -1},
                          {"2.0", "2.0", 0},       {"01.2", "1.2", 0},    {std::nullopt, std::nullopt, -1},
                          {std::nullopt, "1", -1}, {"1", std::nullopt, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PatchingApplier::CompareVersionString(c.first, c.second), c.expected)
            << c.first.value_or("none") << " vs " << c.second.value_or("none");
    }
    // Each part must be digits only and at least one of them: a letter, an empty part, a sign and
    // a trailing space are all refused.
    for (const char* bad : {"1.a", "1..2", "", "1.-2", "1.2 "}) {
        EXPECT_THROW(PatchingApplier::CompareVersionString(bad, "1.0"), std::invalid_argument) << bad;
    }
}

}  // namespace

namespace {

class TranslationFromServer : public backendtest::BackendRunFixture {};

TEST_F(TranslationFromServer, LoadBackRefillsTheDictionaryFromTheReplysData) {
    // A file that isn't there still leaves a dictionary, and the server can fill it later.
    auto dictionary = LocalizedTranslate::Init(std::nullopt, "absent.json");
    ASSERT_TRUE(dictionary);
    // Having no address is not an error: the load ends with false.
    EXPECT_EQ(Await(dictionary->LoadBack(std::nullopt)).value, false);

    // The words sit under "data" in the reply and have the same form as in the file, groups
    // included.
    server.On("POST", "/translations", [](const backendtest::ReceivedRequest&) {
        return backendtest::Reply(200, R"({"status":1,"data":{"menu":{"play":{"en":"Play"}}}})");
    });
    auto loaded = Await(dictionary->LoadBack(server.Url("/translations")));
    ASSERT_EQ(loaded.value, true) << loaded.error.value_or("");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_play", "en"), "Play");

    // A second On for the same route replaces its answer, so the next load meets a failing server.
    server.On("POST", "/translations", [](const backendtest::ReceivedRequest&) { return backendtest::Reply(500, ""); });
    EXPECT_TRUE(Await(dictionary->LoadBack(server.Url("/translations"))).error.has_value());
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_play", "en"), "Play") << "a failed load keeps the dictionary";
}

}  // namespace
