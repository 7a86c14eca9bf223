// The layer order of the repository's own tree, and the checker on small planted trees that show it catches what it
// is for. The test runs from the repository root.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/LayerCheck.h"

namespace {

using layers::CheckLayers;
using layers::Library;
using layers::ParseLibraries;
using layers::SourceFile;

// Three layers, declared the way the root CMakeLists.txt declares them (an imported target among the deps).
constexpr const char* kPlantedCMake = R"(
skydash_library(platform platform DEPS ${SKYDASH_PLATFORM_DEPS} fmt::fmt)
# skydash_library(old old DEPS game)
skydash_library(core core
                DEPS platform)  # a call may span lines
skydash_library(game game/race DEPS core)
)";

// The name becomes the end of the test's name through the lambda that closes the suite, so it must
// be unique in the list and hold nothing but letters, digits and underscores, as GoogleTest
// demands. The files live in memory, so a case needs no such file on disk.
struct PlantedCase {
    const char* name;
    std::vector<SourceFile> files;
    std::vector<std::string> faults;  // the start of each expected fault line, in order
};

// Empty on purpose: it ties the parameter type to the suite name that TEST_P and the instantiation
// share.
class PlantedTree : public testing::TestWithParam<PlantedCase> {};

// The count is asserted first, so an extra fault fails the case and the loop can index both lists.
// Faults are compared by their start, which lets a case stop at "path:line" where the wording is
// already pinned by an earlier entry.
TEST_P(PlantedTree, ReportsEachFaultWithItsFileAndLine) {
    const auto& planted = GetParam();
    const auto problems = CheckLayers(ParseLibraries(kPlantedCMake), planted.files);
    ASSERT_EQ(problems.size(), planted.faults.size()) << testing::PrintToString(problems);
    for (size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(problems[i].starts_with(planted.faults[i])) << problems[i] << "\nexpected " << planted.faults[i];
}

INSTANTIATE_TEST_SUITE_P(
    Layers, PlantedTree,
    testing::Values(
        PlantedCase{"DownwardAndSameFolderIncludesPass",
                    {{"game/race/flow/Game.h", "#include \"core/data/Cache.h\"\n#include \"game/race/flow/Mode.h\"\n"},
                     // Through core's closure, not a direct dependency.
                     {"game/race/flow/Game.cpp", "#include \"platform/log/Log.h\"\n"},
                     {"core/data/Cache.h", "#pragma once\n#include <string>\n#include \"httplib.h\"\n"}},
                    {}},
        PlantedCase{
            "AnUpwardIncludeNamesItsFileAndLine",
            {{"platform/scene/Scene.h",
              "#pragma once\n\n#include \"platform/log/Log.h\"\n"
              "  #  include \"core/data/Cache.h\"\n\n\n\n\n\n\n"
              "#include \"game/race/flow/Game.h\"\n"}},
            // In line order, not in the order of the line numbers' text.
            {"platform/scene/Scene.h:4: includes \"core/data/Cache.h\": goes up from platform to core",
             "platform/scene/Scene.h:11: includes \"game/race/flow/Game.h\": goes up from platform to game/race"}},
        PlantedCase{"TheProgramTestsAndBenchmarksSitOnTop",
                    {{"app/Run.cpp", "#include \"game/race/flow/Game.h\"\n#include \"tests/support/Fixture.h\"\n"},
                     {"tests/app/RunTest.cpp", "#include \"app/Run.h\"\n#include \"bench/support/Track.h\"\n"},
                     {"bench/Race.cpp", "#include \"app/Run.h\"\n#include \"tests/support/Fixture.h\"\n"},
                     {"core/data/Cache.cpp", "#include \"app/Run.h\"\n"}},
                    {"app/Run.cpp:2: includes \"tests/support/Fixture.h\": goes up from app to tests",
                     "core/data/Cache.cpp:1: includes \"app/Run.h\": goes up from core to app",
                     "tests/app/RunTest.cpp:2: includes \"bench/support/Track.h\": goes up from tests to bench"}},
        PlantedCase{"CommentedIncludesAndFilesOutsideTheFoldersAreIgnored",
                    {{"core/data/Cache.h", "// #include \"game/race/flow/Game.h\"\n"},
                     {"scripts/tool/Gen.cpp", "#include \"game/race/flow/Game.h\"\n"}},
                    {}},
        PlantedCase{
            "ACycleBetweenSubfoldersNamesEveryIncludeOnIt",
            {{"core/engine/Executor.cpp",
              "#include \"core/engine/Executor.h\"\n#include \"core/sequence/Sequence.h\"\n"},
             {"core/sequence/Sequence.cpp",
              "#include \"core/sequence/Sequence.h\"\n\n#include \"core/engine/Executor.h\"\n"},
             // One direction only: no cycle.
             {"core/web/Request.cpp", "#include \"core/engine/Executor.h\"\n"},
             // Files directly in the folder belong to no subfolder.
             {"core/Common.h", "#include \"core/web/Request.h\"\n"},
             {"core/web/Request.h", "#include \"core/Common.h\"\n"}},
            {"core/engine/Executor.cpp:2: includes \"core/sequence/Sequence.h\": a cycle between the subfolders "
             "of core: core/engine -> core/sequence -> core/engine",
             "core/sequence/Sequence.cpp:3: includes \"core/engine/Executor.h\": a cycle between the subfolders "
             "of core: core/sequence -> core/engine -> core/sequence"}},
        PlantedCase{"ALongerCycleInsideANestedFolder",
                    {{"game/race/runners/Runner.cpp", "#include \"game/race/track/Zipline.h\"\n"},
                     {"game/race/track/Finish.cpp", "#include \"game/race/director/Director.h\"\n"},
                     {"game/race/director/Director.h", "#include \"game/race/runners/Runner.h\"\n"},
                     {"game/race/view/Camera.h", "#include \"game/race/runners/Runner.h\"\n"}},
                    {"game/race/director/Director.h:1: includes \"game/race/runners/Runner.h\": a cycle between the "
                     "subfolders of game/race: game/race/director -> game/race/runners -> game/race/track -> "
                     "game/race/director",
                     "game/race/runners/Runner.cpp:1", "game/race/track/Finish.cpp:1"}}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return std::string(info.param.name); });

// Three libraries come out of four calls in the text, because the one behind "#" is skipped. The
// variable and fmt::fmt are both dropped from platform's deps, since neither names a declared
// library. The size is asserted before the entries are indexed.
TEST(LayerDeclarations, AreReadFromTheLibraryCalls) {
    const auto libraries = ParseLibraries(kPlantedCMake);
    ASSERT_EQ(libraries.size(), 3u);
    EXPECT_EQ(libraries[0].name, "platform");
    EXPECT_TRUE(libraries[0].deps.empty()) << "imported targets are not layers";
    EXPECT_EQ(libraries[1].folder, "core");
    EXPECT_EQ(libraries[1].deps, std::vector<std::string>{"platform"});
    EXPECT_EQ(libraries[2].folder, "game/race");
}

// The repository itself: every include of every folder keeps the order the root CMakeLists.txt declares.
TEST(LayerOrder, TheTreeKeepsTheDeclaredOrder) {
    // The path is relative to the working directory, so a run from elsewhere stops at the next
    // assert instead of checking nothing.
    std::ifstream cmake("CMakeLists.txt");
    ASSERT_TRUE(cmake) << "run from the repository root";
    std::ostringstream text;
    text << cmake.rdbuf();
    // The temporary string lives until the call returns, and Library holds its own strings, so the
    // result does not point into it.
    const auto libraries = ParseLibraries(text.str());
    // A parse that found nothing would pass every tree.
    ASSERT_GE(libraries.size(), 7u);

    // The top folders must be read along with the declared ones; otherwise includes made by the
    // program, its tests and its benchmarks would go unchecked.
    std::vector<std::string> folders = layers::TopFolders();
    for (const auto& library : libraries) folders.push_back(library.folder);
    const auto files = layers::ReadTree(".", folders);
    // Guards the same way as the library count: a tree read as empty has no faults and would pass.
    ASSERT_GT(files.size(), 500u);

    // ADD_FAILURE does not end the test, so one run lists all the faults with their places.
    for (const auto& problem : CheckLayers(libraries, files)) ADD_FAILURE() << problem;
}

}  // namespace
