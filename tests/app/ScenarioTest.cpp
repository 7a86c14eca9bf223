// Whole runs of the program on a fresh data folder: each kind of stage and both chaos modes raced to their end,
// the place or result it prints, and the stage the store holds once the process has ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/ContentFolder.h"
#include "platform/store/KeyValueStore.h"
#include "tests/app/ProgramOutput.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using apptest::Repeatable;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

namespace {

ProgramResult Play(const TemporaryFolder& data, std::vector<std::string> options) {
    std::vector<std::string> args = {"play", "--data-dir", data.Path().string(), "--seed", "1"};
    args.insert(args.end(), options.begin(), options.end());
    return RunProgram(SkydashBinary(), args);
}

// What follows `label` in the output, up to the next comma or the line's end; "" when the label does not occur.
std::string After(const std::string& out, const std::string& label) {
    const size_t at = out.find(label);
    if (at == std::string::npos) return "";
    const size_t from = at + label.size();
    return out.substr(from, out.find_first_of(",\n", from) - from);
}

// The summary line's value of one of its fields ("races", "places", "stage").
std::string Summary(const std::string& out, const std::string& field) {
    const size_t at = out.find("summary:");
    if (at == std::string::npos) return "";
    const std::string line = out.substr(at, out.find('\n', at) - at);
    return After(line, " " + field + " ");
}

// The virtual time stamp of the first line that carries the event.
std::string TimeOf(const std::string& out, const std::string& event) {
    const size_t at = out.find("  " + event);
    if (at == std::string::npos) return "";
    const size_t lineStart = out.rfind('\n', at) + 1;
    const size_t first = out.find_first_not_of(' ', lineStart);
    return out.substr(first, at - first);
}

// The stage counter as the game stored it, or -1 when none is.
int StoredStage(const TemporaryFolder& data) {
    platform::KeyValueStore store(data / "store.db");
    const std::string value = After(store.GetString("SaveCurrentStage"), "\"value\":");
    if (value.empty()) return -1;
    return std::stoi(value.substr(0, value.find('}')));
}

}  // namespace

// A win moves the stored stage on by one; any other end leaves it where the race began.
TEST(Scenario, EachKindOfStageIsRacedToItsEndAndItsStageSaved) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int stage;             // the stage the race runs
        std::string result;    // the printed place or result; empty: any
        bool botWins = false;  // a bot takes first place
    };
    const Case cases[] = {
        {"first tutorial stage, from a fresh folder", {}, 0, "1"},
        {"second tutorial stage", {"--stage", "1"}, 1, "1"},
        {"first stage with bots", {"--stage", "2"}, 2, ""},
        // The chasing bots start on the first two pieces, the furthest 80 ahead of a track of 130.
        {"ordinary stage that a bot wins", {"--stage", "9"}, 9, "2", true},
        {"ordinary stage", {"--stage", "4"}, 4, ""},
        {"mirrored stage: past the list", {"--stage", "12"}, 12, ""},
        {"eagle chase", {"--stage", "3", "--mode", "eagle"}, 3, ""},
        {"chick race", {"--stage", "3", "--mode", "chick"}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder data;
        const ProgramResult run = Play(data, c.options);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("race 1 starts: stage " + std::to_string(c.stage)), std::string::npos) << run.out;
        EXPECT_EQ(Summary(run.out, "races"), "1") << run.out;
        const bool chaos = c.options.size() > 2;
        const std::string result = After(run.out, chaos ? "result: " : "place: ");
        if (!c.result.empty()) {
            EXPECT_EQ(result, c.result) << run.out;
        }
        if (chaos) {
            EXPECT_TRUE(result == "win" || result == "lose") << run.out;
        } else {
            EXPECT_GE(std::stoi(result.empty() ? "0" : result), 1) << run.out;
            EXPECT_NE(run.out.find("finish: Player"), std::string::npos) << run.out;
        }
        if (c.botWins) {
            EXPECT_GT(std::stoi(result), 1);
        }
        const bool won = !chaos && result == "1";
        EXPECT_EQ(StoredStage(data), won ? c.stage + 1 : c.stage) << run.out;
        EXPECT_EQ(Summary(run.out, "stage"), std::to_string(won ? c.stage + 1 : c.stage));
        EXPECT_EQ(run.out.find("stage saved:") != std::string::npos, won) << run.out;
    }
}

// The autopilot steers clear of the runners ahead, as a player would: on these stages and seeds a runner left to
// run straight is held up by the bots it meets and finishes 4th or 6th.
TEST(Scenario, TheAutopilotSteersToWinsOnOrdinaryStages) {
    struct Case {
        const char* stage;
        const char* seed;
    };
    const Case cases[] = {{"3", "1"}, {"6", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stage ") + c.stage + ", seed " + c.seed);
        TemporaryFolder data;
        const ProgramResult run = RunProgram(
            SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed", c.seed, "--stage", c.stage});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(After(run.out, "place: "), "1") << run.out;
        EXPECT_EQ(StoredStage(data), std::stoi(c.stage) + 1);
    }
}

// The menu of the first stages has no mode panel: a chaos mode asked for there is said so, and the stage's own race
// is played.
TEST(Scenario, AChaosModeBelowItsStagePlaysTheStagesRace) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--stage", "1", "--mode", "chick"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("mode chick: the menu offers it from stage 3 on; stage 1 plays its own race"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("race 1 starts: stage 1, mode normal"), std::string::npos) << run.out;
    EXPECT_EQ(After(run.out, "place: "), "1") << run.out;
}

TEST(Scenario, RacesFollowOneAnotherThroughTheMenu) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--races", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"race 1 starts: stage 0", "stage saved: 1", "race 2 starts: stage 1", "stage saved: 2",
                             "race 3 starts: stage 2"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_EQ(Summary(run.out, "races"), "3");
    EXPECT_EQ(Summary(run.out, "places").substr(0, 4), "1 1 ");
}

// Every line (the traced state changes of every runner among them) repeats with the seed and the options.
TEST(Scenario, TheSameSeedAndOptionsGiveTheSameOutput) {
    TemporaryFolder first;
    TemporaryFolder second;
    const ProgramResult a = Play(first, {"--stage", "4", "--trace"});
    const ProgramResult b = Play(second, {"--stage", "4", "--trace"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(Repeatable(a.out), Repeatable(b.out));
    EXPECT_NE(a.out.find("Player: STANBY -> RUNNING"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("Bot1: STANBY -> RUNNING"), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("ranks: "), std::string::npos) << a.out;
}

TEST(Scenario, AnInputScriptTakesTheAutopilotsPlace) {
    TemporaryFolder data;
    const std::filesystem::path taps = data / "taps.json";
    // A tap at two seconds starts the race; a drag steers the runner on.
    {
        std::ofstream(taps) << R"([{"t": 2, "type": "tap", "x": 0.5, "y": 0.5},
        {"t": 4, "type": "down", "x": 0.5, "y": 0.2}, {"t": 4.5, "type": "move", "x": 0.6, "y": 0.2},
        {"t": 5, "type": "up"}])";
    }
    const ProgramResult run = Play(data, {"--input", taps.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(TimeOf(run.out, "race 1 starts"), "2.00") << run.out;
    EXPECT_EQ(StoredStage(data), 1);

    // A script that never taps leaves the menu up until the race's time runs out.
    const std::filesystem::path none = data / "none.json";
    { std::ofstream(none) << "[]"; }
    const ProgramResult idle = Play(data, {"--input", none.string(), "--max-seconds", "3"});
    EXPECT_EQ(idle.exitCode, 3) << idle.out;
    EXPECT_NE(idle.out.find("time-out: race 1 has not ended after 3 s"), std::string::npos) << idle.out;

    const std::filesystem::path bad = data / "bad.json";
    { std::ofstream(bad) << R"([{"t": -1, "type": "tap", "x": 0, "y": 0}])"; }
    const ProgramResult refused = Play(data, {"--input", bad.string()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find(bad.string() + ": input event 0"), std::string::npos) << refused.err;
}

TEST(Scenario, ARaceThatDoesNotEndInTimeFailsTheRun) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--stage", "3", "--max-seconds", "5"});
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.out.find("time-out: race 1 has not ended after 5 s"), std::string::npos) << run.out;
    EXPECT_EQ(Summary(run.out, "races"), "0");
    EXPECT_EQ(StoredStage(data), 3);
}

// A game that cannot build its track fails the run at once with the content's message, instead of waiting out the
// time limit.
TEST(Scenario, ABrokenStageFileFailsTheRunWithItsMessage) {
    TemporaryFolder data;
    const std::filesystem::path content = data / "content";
    std::filesystem::copy(platform::ContentFolder::Locate().Root(), content, std::filesystem::copy_options::recursive);
    std::string stages;
    {
        std::ifstream in(content / "stages" / "stages.json");
        stages.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string fixed = R"("PatternIndex": [2, 3, 4])";
    ASSERT_NE(stages.find(fixed), std::string::npos);
    stages.replace(stages.find(fixed), fixed.size(), R"("PatternIndex": [2, 9, 4])");
    std::ofstream(content / "stages" / "stages.json") << stages;

    ::setenv("SKYDASH_CONTENT_DIR", content.c_str(), 1);
    const ProgramResult run = Play(data, {});
    ::unsetenv("SKYDASH_CONTENT_DIR");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("error: GameController: stages/stages.json: field '_listStages[3].PatternIndex[1]': 9 is "
                           "not an index of _listPattern"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Summary(run.out, "races"), "0");
}
