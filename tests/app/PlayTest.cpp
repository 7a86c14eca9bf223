#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <csignal>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "platform/store/KeyValueStore.h"
#include "tests/app/ChildProgram.h"
#include "tests/app/ProgramOutput.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

// The run starts in the splash and goes through the loading scene to the game, each change of scene on its line.
TEST(Play, RunsForTheGivenVirtualTimeAndSummarises) {
    TemporaryFolder data;
    auto result = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--frames",
                                               apptest::GameFrames(90), "--seed", "3"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("start: seed 3"), std::string::npos) << result.out;
    const size_t splash = result.out.find("scene: Splash\n");
    const size_t loading = result.out.find("     6.02  scene: Loading\n");
    const size_t game = result.out.find("     7.87  scene: Game\n");
    EXPECT_NE(splash, std::string::npos) << result.out;
    EXPECT_NE(game, std::string::npos) << result.out;
    EXPECT_LT(splash, loading);
    EXPECT_LT(loading, game);
    EXPECT_NE(result.out.find("summary: races ended 0, started 1, wins 0, places -, mean place -, best place -, "
                              "time-outs 0, stage 0, frames 562, virtual 9.37 s\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(std::filesystem::exists(data / "store.db"));
}

TEST(Play, ExitCodesForBadArgumentsAndAnUnusableDataFolder) {
    TemporaryFolder data;
    auto bad = RunProgram(SkydashBinary(), {"play", "--no-such-option"});
    EXPECT_EQ(bad.exitCode, 2);
    // One line: the reason and where to read on, not the whole usage.
    EXPECT_EQ(bad.err, "skydash: unknown option '--no-such-option' (see skydash play --help)\n");

    // A header the trusted clock could not read is the argument's fault.
    auto badHeader = RunProgram(SkydashBinary(), {"play", "--clock-header", "yesterday"});
    EXPECT_EQ(badHeader.exitCode, 2);
    EXPECT_NE(badHeader.err.find("--clock-header takes an HTTP date"), std::string::npos) << badHeader.err;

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
    { std::ofstream(profile) << R"({"timeZone": "Mars/Olympus_Mons"})"; }
    auto badZone =
        RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--device", profile.string()});
    EXPECT_EQ(badZone.exitCode, 2);
    EXPECT_EQ(badZone.err, "skydash: " + profile.string() + ": timeZone: unknown time zone \"Mars/Olympus_Mons\"\n");

    std::filesystem::path blocked = data / "file";
    { std::ofstream(blocked) << "x"; }
    auto unusable = RunProgram(SkydashBinary(), {"play", "--data-dir", (blocked / "data").string()});
    EXPECT_EQ(unusable.exitCode, 1);
    EXPECT_NE(unusable.err.find((blocked / "data").string()), std::string::npos) << unusable.err;

    // Without a home there is no default data folder: one line that says so, not an uncaught exception.
    apptest::ChildProgram homeless(SkydashBinary(), {"play", "--frames", "1"}, std::vector<std::string>{});
    EXPECT_EQ(homeless.Wait(), 1);
    EXPECT_EQ(homeless.err,
              "skydash: cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)\n");
}

// Two runs on one store would both write it, the last commit winning: the second is refused, naming the folder,
// for as long as the first holds it.
TEST(Play, ASecondRunOnABusyDataFolderIsRefused) {
    TemporaryFolder data;
    const std::vector<std::string> args = {"play", "--data-dir", data.Path().string(), "--frames", "5"};
    {
        app::DataFolderLock running(data.Path());
        auto refused = RunProgram(SkydashBinary(), args);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, "skydash: cannot start: the data folder " + data.Path().string() +
                                   " is in use by another skydash run; wait for it to end or use --data-dir\n");
        EXPECT_EQ(refused.out, "");
        EXPECT_THROW(app::DataFolderLock(data.Path()), std::runtime_error);
    }
    EXPECT_EQ(RunProgram(SkydashBinary(), args).exitCode, 0);
    // A run that has ended, however, holds nothing.
    EXPECT_NO_THROW(app::DataFolderLock(data.Path()));

    // A running program holds the folder as long as it runs.
    apptest::ChildProgram first(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--races", "50"});
    ASSERT_TRUE(first.WaitForOutput("race 1 starts")) << first.out << first.err;
    auto second = RunProgram(SkydashBinary(), args);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("is in use by another skydash run"), std::string::npos) << second.err;
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 130) << first.out << first.err;
}

// A stop signal ends the run between frames: what the run reached is in the store, the summary is printed, and the
// exit code says how it ended.
TEST(Play, AStopSignalEndsTheRunWithItsSummary) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TemporaryFolder data;
        apptest::ChildProgram run(SkydashBinary(),
                                  {"play", "--data-dir", data.Path().string(), "--seed", "1", "--races", "50"});
        ASSERT_TRUE(run.WaitForOutput("stage saved: 1")) << run.out << run.err;
        run.Signal(signal);
        EXPECT_EQ(run.Wait(), 130) << run.out << run.err;
        EXPECT_NE(run.out.find("stopped: a stop signal came"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("summary: races ended "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\nwall: "), std::string::npos) << run.out;
        // The stage the summary names is the one committed.
        const size_t stage = run.out.find(", stage ", run.out.find("summary:"));
        ASSERT_NE(stage, std::string::npos) << run.out;
        const std::string saved = run.out.substr(stage + 8, run.out.find(',', stage + 8) - stage - 8);
        EXPECT_NE(saved, "0");
        platform::KeyValueStore store(data / "store.db");
        EXPECT_NE(store.GetString("SaveCurrentStage").find("\"value\":" + saved + "}"), std::string::npos)
            << store.GetString("SaveCurrentStage") << " vs " << saved;
    }
}

// Runs append to one log: each opens with a line naming the time, the seed and the options, and every line carries
// the run's virtual time.
TEST(Play, TheLogTellsRunsApart) {
    TemporaryFolder data;
    for (const char* seed : {"4", "5"}) {
        auto run =
            RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed", seed, "--frames", "60"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    std::ifstream in(data / "skydash.log");
    std::vector<std::string> starts;
    size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // "   12.34 info: ..."
        ASSERT_GE(line.size(), 10u) << line;
        EXPECT_NO_THROW(std::stod(line.substr(0, 9))) << line;
        if (line.find(" info: run: ") != std::string::npos) starts.push_back(line.substr(line.find("run: ")));
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GT(lines, 2u);
    for (size_t i = 0; i < starts.size(); ++i) {
        const std::string seed = i == 0 ? "4" : "5";
        // "run: 2026-07-01T12:00:00Z, seed 4, options: play --data-dir ... --frames 60"
        EXPECT_EQ(starts[i].size() > 26 ? starts[i].substr(25) : "", ", seed " + seed + ", options: play --data-dir " +
                                                                         data.Path().string() + " --seed " + seed +
                                                                         " --frames 60")
            << starts[i];
    }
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
        std::string clock;       // the summary's clock line
    };
    const Case cases[] = {
        // The page's date wins over the device's.
        {"Wed, 01 Jul 2026 12:00:00 GMT", R"({"data":[{"value":1782907200}],"lifetime":-1,"date":1772352000016})",
         "clock: date 2026-07-01 12:00:00 Wednesday, day 0"},
        // An empty header gives no date: the device clock, at once.
        {"", R"({"data":[{"value":1772352000}],"lifetime":-1,"date":1772352000016})",
         "clock: date 2026-03-01 08:00:00 Sunday, day 0"},
    };
    for (const auto& c : cases) {
        TemporaryFolder data;
        auto result =
            RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--frames", "30", "--device-time",
                                         "2026-03-01T08:00:00Z", "--clock-header", c.header});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        platform::KeyValueStore store(data / "store.db");
        EXPECT_EQ(store.GetString("FirstLoginTime"), c.firstLogin) << c.header;
        EXPECT_NE(result.out.find("\n" + c.clock + "\n"), std::string::npos) << result.out;
    }
}
