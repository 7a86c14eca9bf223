// The build tooling over a whole run: the define-symbol store in the data cache and its shipped file, the build
// teams' table, and the build files written from the content's templates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/Application.h"
#include "backend/WorkspaceSettings.h"
#include "core/web/StreamingAssets.h"
#include "devtools/build/BuildTeam.h"
#include "devtools/build/FastlaneFileGenerator.h"
#include "devtools/build/SymbolsManager.h"
#include "platform/log/Log.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::Backend::Application;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Services::DevTools::SymbolsManager;
using Orvane::Services::DevTools::FastFile::FastlaneFileGenerator;
using Orvane::Services::GamingCloud::BuildTeam;
using Orvane::Services::GamingCloud::SplashScreenTeam;
using Orvane::Tools::Engine::StreamingAssets;
using platform::testing::ScopedEnvironment;
using platform::testing::TemporaryFolder;

// Binary mode keeps the bytes as written, without newline translation. A file that cannot be
// opened yields an empty string, which the checks for expected text then report.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BuildToolingTest : public webtest::LoopbackRunFixture {
protected:
    // Points the static asset path at an empty temporary folder, so a store starts without a
    // shipped file unless the test writes symbols.json there first.
    BuildToolingTest() { StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string()); }
    // The path is static and would outlive the test. This body runs before the readOnly member is
    // destroyed, so the override is gone before its folder object is.
    ~BuildToolingTest() override { StreamingAssets::SetStreamingAssetsPath(std::nullopt); }

    // Waits for the store to load. A failure is recorded with its error text and comes back as a
    // null pointer, so callers assert on the result before using it. EXPECT is used because ASSERT
    // cannot return from a function with a value.
    std::shared_ptr<SymbolsManager> Store() {
        auto store = Await(SymbolsManager::Get());
        EXPECT_TRUE(store.value) << store.error.value_or("");
        return store.value.value_or(nullptr);
    }

    // A baseline that passes the checks on application values, so a test can spoil one field and
    // know which check answered. The store password is there to be searched for in the output.
    static Application App(std::string name) {
        Application app;
        app.Name = std::move(name);
        app.iOSBundleID = "com.skydash.game";
        app.AndroidAppId = "com.skydash.game";
        app.KeyStoreName = "release";
        app.KeyStorePass = "s3cret-store-pass";
        return app;
    }

    // The values satisfy the team checks: an e-mail login, nine digits for the store-connect id,
    // ten upper-case letters or digits for the team id.
    static BuildTeam Team() {
        return BuildTeam("Sky Team", "builds@sky.example", "123456789", "AB12CD34EF", SplashScreenTeam{});
    }

    TemporaryFolder readOnly;
    TemporaryFolder out;
    // The generated key store path starts with this value, so it is fixed here instead of being
    // taken from the machine running the tests.
    ScopedEnvironment workspace{"WORKSPACE", "/builds/ws"};
};

TEST_F(BuildToolingTest, TheDefineListJoinsIndependentThenDependentSymbolsAndSavesAreReadBack) {
    auto store = Store();  // no shipped file: an empty store
    ASSERT_TRUE(store);
    EXPECT_EQ(store->LastDefineList(), "");
    // A is added three times in all but is listed once. The independent symbols come first in the
    // order they were added and the dependent value follows, giving "A;B;C".
    store->AddIndependentSymbols({"A", "B", "A"});
    store->AddIndependentSymbol("A");
    store->SetDependentSymbol("ENVIRONMENT", "C");
    EXPECT_EQ(store->LastDefineList(), "A;B;C");
    // An empty value takes the dependent symbol out of the list and leaves no trailing separator:
    // "A;B;C" becomes "A;B".
    store->SetDependentSymbol("ENVIRONMENT", "");
    EXPECT_EQ(store->GetDependentSymbol("ENVIRONMENT"), "");
    EXPECT_EQ(store->LastDefineList(), "A;B");
    store->RemoveIndependentSymbols({"A", "B"});
    store->SetDependentSymbol("ENVIRONMENT", "ZK_STAGE");
    EXPECT_EQ(store->LastDefineList(), "ZK_STAGE");
    store->AddIndependentSymbols({"DEBUG_MENU"});

    // No symbols.json exists in this test, so what the second store holds comes from the saves:
    // DEBUG_MENU and ZK_STAGE are back, while the removed A and B stay gone.
    Restart();
    StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string());
    auto again = Store();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->DefineList(), "DEBUG_MENU;ZK_STAGE");
}

TEST_F(BuildToolingTest, TheShippedFileStartsTheStoreAndTheWorkspaceSettingsKeepTheirSymbolsInStep) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Store() reads it. The repeated X is dropped on loading, which gives "X;Y;ZK_LOCAL".
    std::ofstream(readOnly / "symbols.json")
        << R"([{"independentSymbols":["X","Y","X"],"dependentSymbols":{"ENVIRONMENT":"ZK_LOCAL"}}])";
    auto store = Store();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->LastDefineList(), "X;Y;ZK_LOCAL");
    EXPECT_EQ(&SymbolsManager::Current(), store.get());

    auto settings = std::make_shared<WorkspaceSettings>();
    settings->Environment = WorkspaceSettings::ENVIRONMENT::PRODUCTION;
    // Saving the settings also rewrites the ENVIRONMENT symbol of the current store, so the check
    // has to wait for the save. ZK_LOCAL is replaced by ZK_PRODUCTION, and X and Y are untouched.
    Await(settings->Save().Then([] { return true; }));
    EXPECT_EQ(store->GetDependentSymbol("ENVIRONMENT"), "ZK_PRODUCTION");
    EXPECT_EQ(store->LastDefineList(), "X;Y;ZK_PRODUCTION");
}

TEST_F(BuildToolingTest, TeamsComeFromTheBuildsTableAndAreFoundByTheirExactName) {
    const auto orvane = BuildTeam::FindBuildTeam("Orvane");
    ASSERT_TRUE(orvane);
    EXPECT_EQ(orvane->BuildCompany, "orvane");
    // The lookup is case-sensitive: the lower-case form is the BuildCompany value of that team,
    // not its name.
    EXPECT_FALSE(BuildTeam::FindBuildTeam("orvane"));
    // The former company's team is in the table but not in the list.
    EXPECT_FALSE(BuildTeam::FindBuildTeam("Tavrin"));
    EXPECT_EQ(BuildTeam::orderedList().front().Name, "Orvane");
    EXPECT_EQ(BuildTeam::GetDictionary().count("Orvane"), 1u);
    // BuildCompany is derived from the name in lower case without blanks: "Sky Team" becomes
    // "skyteam", which the Fastfile test expects as the git branch.
    EXPECT_EQ(Team().BuildCompany, "skyteam");
}

TEST_F(BuildToolingTest, TheBuildFilesCarryEscapedValuesAndNoSecret) {
    platform::LogCapture log;
    Team().CreateFastLaneFiles(App(R"(Sky "Run" #{system('rm -rf /')} {{APP_IDENTIFIER}} \x)"), out.Path());
    const std::string fastfile = Read(out / "fastlane/Fastfile");
    const std::string appfile = Read(out / "fastlane/Appfile");
    // The quote, the backslash and the "#" of "#{" must be escaped, because Ruby would otherwise
    // end the string early or run the interpolation. The placeholder inside the name stays
    // literal, so an inserted value is not itself expanded as template text.
    EXPECT_NE(fastfile.find(R"(app_name = "Sky \"Run\" \#{system('rm -rf /')} {{APP_IDENTIFIER}} \\x")"),
              std::string::npos)
        << fastfile;
    EXPECT_NE(fastfile.find(R"(git_branch: "skyteam")"), std::string::npos);
    EXPECT_NE(fastfile.find(R"("/builds/ws/android_account_key/private_key.keystore")"), std::string::npos);
    // The Fastfile refers to the password through an environment variable, so its value need not
    // be written to disk.
    EXPECT_NE(fastfile.find(R"(ENV["KEY_STORE_PASSWORD"])"), std::string::npos);
    EXPECT_NE(appfile.find(R"(team_id("AB12CD34EF"))"), std::string::npos);
    // The password must be absent from both files and also from each log line captured during
    // generation.
    for (const std::string& text : {fastfile, appfile}) EXPECT_EQ(text.find("s3cret"), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
    EXPECT_TRUE(
        log.Contains("TEST WITH WORKSPACE/builds/ws so android should be "
                     "/builds/ws/android_account_key/private_key.keystore"));
}

TEST_F(BuildToolingTest, AValueThatFailsItsCheckNamesItsFieldAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(Application&, BuildTeam&)> spoil;
        const char* message;
    };
    // Each case spoils one field of a valid pair, and the expected message starts with the name of
    // the template value that field feeds.
    const Case cases[] = {
        {"a bundle id with a quote", [](Application& a, BuildTeam&) { a.iOSBundleID = "com.sky\"; system"; },
         "APP_IDENTIFIER must be a bundle id"},
        {"an Android id with a blank", [](Application& a, BuildTeam&) { a.AndroidAppId = "com sky"; },
         "ANDROID_IDENTIFIER must be a bundle id"},
        {"a name with a line break", [](Application& a, BuildTeam&) { a.Name = "Sky\nRun"; },
         "APP_NAME holds a control character"},
        {"a short store-connect id", [](Application&, BuildTeam& t) { t.ItcTeamId = "12345"; },
         "ITC_TEAM_ID must be nine digits"},
        {"a lower-case team id", [](Application&, BuildTeam& t) { t.TeamId = "ab12cd34ef"; },
         "TEAM_ID must be ten upper-case letters or digits"},
        {"a login that is no address", [](Application&, BuildTeam& t) { t.AppleId = "builds"; },
         "APPLE_ID must be an e-mail address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application app = App("Sky Run");
        BuildTeam team = Team();
        c.spoil(app, team);
        // The exception is caught by hand so that its message can be compared; EXPECT_THROW would
        // check only the type.
        try {
            team.CreateFastLaneFiles(app, out.Path());
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Not even the folder may exist, so the values have to be checked before the first write.
        // The cases share one output folder, so anything left behind would fail the later ones
        // too.
        EXPECT_FALSE(std::filesystem::exists(out / "fastlane"));
    }

    // A null value unsets WORKSPACE, hiding the fixture's value until this object goes out of
    // scope. The application and team are valid here, so the missing variable alone causes the
    // error.
    ScopedEnvironment noWorkspace("WORKSPACE", nullptr);
    try {
        Team().CreateFastLaneFiles(App("Sky Run"), out.Path());
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "WORKSPACE is not set");
    }
    EXPECT_FALSE(std::filesystem::exists(out / "fastlane/Fastfile"));
    // Calls the generator directly with well-formed values, so the missing template is what makes
    // it throw.
    EXPECT_THROW(FastlaneFileGenerator::CreateAppFile("com.sky", "a@b.example", "123456789", "AB12CD34EF",
                                                      out / "Appfile", out / "missing_template"),
                 std::runtime_error);
}

}  // namespace
