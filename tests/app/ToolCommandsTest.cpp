// `skydash symbols` and `skydash fastlane` run end to end on a data folder of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/RunProgram.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::ScopedEnvironment;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

// Runs the real program through Run and checks its exit code, its printed text and the files it
// leaves behind. Runs within one test share the same data folder, which is how a later run can see
// what an earlier one stored. gtest builds a new fixture for each test, so neither folder carries
// over to the next. The tests expect exit code 2 for a command line that is malformed and 1 for a
// well-formed request that is refused.
class ToolCommandsTest : public ::testing::Test {
protected:
    // Takes its own copy of the list, so the extra option never shows up in the caller's
    // arguments. For example {"symbols"} is run as symbols --data-dir followed by the folder.
    ProgramResult Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(data.Path().string());
        return RunProgram(SkydashBinary(), args);
    }

    // A file that cannot be opened gives an empty string, not an error. Binary mode keeps the line
    // endings exactly as the program wrote them.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TemporaryFolder data;
    TemporaryFolder out;
};

TEST_F(ToolCommandsTest, SymbolsAreKeptInTheDataFolderAndPrintedAsTheDefineList) {
    EXPECT_EQ(Run({"symbols", "add", "A", "B"}).out, "A;B\n");
    // Only the symbol C joins the printed list; its key ENVIRONMENT does not.
    EXPECT_EQ(Run({"symbols", "set", "ENVIRONMENT", "C"}).out, "A;B;C\n");
    // This run changes nothing, so what it prints must have been stored by the two runs before it.
    const ProgramResult later = Run({"symbols", "list"});
    EXPECT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(later.out, "A;B;C\n");

    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"symbols"}, "symbols needs list, add, remove, set or unset"},
        {{"symbols", "jump"}, "unknown symbols action 'jump'"},
        {{"symbols", "set", "KEY"}, "set takes a key and a symbol"},
        {{"symbols", "add", "A;B"}, "a symbol is a non-empty name without ';'"},
    };
    for (const auto& [args, message] : bad) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args.back();
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
    // The refused commands must leave the stored list as it was.
    EXPECT_EQ(Run({"symbols", "list"}).out, "A;B;C\n");
}

TEST_F(ToolCommandsTest, FastlaneWritesBothFilesEscapedWithoutAPasswordAndNothingWithoutAWorkspace) {
    const auto application = out / "application.json";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the program reads it.
    std::ofstream(application)
        << R"([{"name":"Sky \"Run\"","slug":"sky","iOSBundleID":"com.sky.run",)"
        << R"("androidAppId":"com.sky.run","keystoreName":"release","keystorePass":"hunter22"}])";
    {
        // The inner block ends this override before the next one gives the variable a value.
        ScopedEnvironment workspace("WORKSPACE", nullptr);
        const ProgramResult refused =
            Run({"fastlane", "--team", "Orvane", "--out", out.Path().string(), "--application", application.string()});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("WORKSPACE is not set"), std::string::npos) << refused.err;
        // The refusal has to come before any output folder is made.
        EXPECT_FALSE(std::filesystem::exists(out / "fastlane"));
    }
    ScopedEnvironment workspace("WORKSPACE", "/builds/ws");
    const ProgramResult written =
        Run({"fastlane", "--team", "Orvane", "--out", out.Path().string(), "--application", application.string()});
    ASSERT_EQ(written.exitCode, 0) << written.err;
    const std::string fastfile = Read(out / "fastlane/Fastfile");
    // The JSON decodes to a name with plain quotes, which must be escaped again to stay inside the
    // quoted string in the Fastfile.
    EXPECT_NE(fastfile.find(R"(app_name = "Sky \"Run\"")"), std::string::npos) << fastfile;
    EXPECT_NE(Read(out / "fastlane/Appfile").find(R"(app_identifier("com.sky.run"))"), std::string::npos);
    EXPECT_EQ(fastfile.find("hunter22"), std::string::npos);
    EXPECT_EQ(Read(data / "skydash.log").find("hunter22"), std::string::npos);

    const ProgramResult unknown = Run({"fastlane", "--team", "Nobody", "--out", out.Path().string()});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("no build team 'Nobody' (known: Orvane)"), std::string::npos) << unknown.err;
    // Leaving out --out is a usage error, hence 2 and not 1.
    EXPECT_EQ(Run({"fastlane", "--team", "Orvane"}).exitCode, 2);
    EXPECT_EQ(Run({"fastlane", "--teams"}).out, "Orvane\n");
}

}  // namespace
