#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/KeyValueStore.h"
#include "tests/app/ProgramOutput.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

TEST(Play, RunsForTheGivenVirtualTimeAndSummarises) {
    TemporaryFolder data;
    auto result =
        RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--frames", "90", "--seed", "3"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("start: seed 3"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("scene: Game"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("summary: races 0, places -, stage 0, frames 90, virtual 1.50 s"), std::string::npos)
        << result.out;
    EXPECT_TRUE(std::filesystem::exists(data / "store.db"));
}

TEST(Play, ExitCodesForBadArgumentsAndAnUnusableDataFolder) {
    TemporaryFolder data;
    auto bad = RunProgram(SkydashBinary(), {"play", "--no-such-option"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("unknown option '--no-such-option'"), std::string::npos) << bad.err;

    std::filesystem::path profile = data / "profile.json";
    { std::ofstream(profile) << R"({"adverts": 5})"; }
    auto badProfile =
        RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--device", profile.string()});
    EXPECT_EQ(badProfile.exitCode, 2);
    EXPECT_NE(badProfile.err.find(profile.string() + ": adverts:"), std::string::npos) << badProfile.err;

    // An input script without end is refused at its bound, not read until memory runs out.
    auto endless = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--input", "/dev/zero"});
    EXPECT_EQ(endless.exitCode, 2);
    EXPECT_NE(endless.err.find("/dev/zero: it is larger than"), std::string::npos) << endless.err;

    std::filesystem::path blocked = data / "file";
    { std::ofstream(blocked) << "x"; }
    auto unusable = RunProgram(SkydashBinary(), {"play", "--data-dir", (blocked / "data").string()});
    EXPECT_EQ(unusable.exitCode, 1);
    EXPECT_NE(unusable.err.find((blocked / "data").string()), std::string::npos) << unusable.err;
}

TEST(Play, TheSameSeedGivesTheSameRun) {
    TemporaryFolder first;
    TemporaryFolder second;
    auto a =
        RunProgram(SkydashBinary(), {"play", "--data-dir", first.Path().string(), "--seed", "9", "--frames", "60"});
    auto b =
        RunProgram(SkydashBinary(), {"play", "--data-dir", second.Path().string(), "--seed", "9", "--frames", "60"});
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(apptest::Repeatable(a.out), apptest::Repeatable(b.out));
}

// The trusted clock's first stamp lands in the store, dated by the device clock of the frame that settled it (the
// header arrives at the first frame, 16 ms in).
TEST(Play, TheClockOptionsFixTheDatesARunSees) {
    struct Case {
        std::string header;
        std::string firstLogin;  // the stored entry
    };
    const Case cases[] = {
        // The page's date wins over the device's.
        {"Wed, 01 Jul 2026 12:00:00 GMT", R"({"data":[{"value":1782907200}],"lifetime":-1,"date":1772352000016})"},
        // A header that is not a date counts as missing: the device clock, at once.
        {"whenever", R"({"data":[{"value":1772352000}],"lifetime":-1,"date":1772352000016})"},
    };
    for (const auto& c : cases) {
        TemporaryFolder data;
        auto result =
            RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--frames", "30", "--device-time",
                                         "2026-03-01T08:00:00Z", "--clock-header", c.header});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        platform::KeyValueStore store(data / "store.db");
        EXPECT_EQ(store.GetString("FirstLoginTime"), c.firstLogin) << c.header;
    }
}
