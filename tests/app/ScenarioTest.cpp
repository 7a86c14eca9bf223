// Whole runs of the program on a fresh data folder: each kind of stage and both chaos modes raced to their end,
// the place or result it prints, and the stage the store holds once the process has ended.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/ContentFolder.h"
#include "platform/store/KeyValueStore.h"
#include "tests/app/ProgramOutput.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StoredValue.h"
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

// The summary line's value of one of its fields ("ended", "started", "places", "stage").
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

using platform::testing::StoredValue;

// The stage counter as the game stored it, or -1 when none is.
int StoredStage(const TemporaryFolder& data) {
    const std::string value = StoredValue(data, "SaveCurrentStage");
    return value.empty() ? -1 : std::stoi(value);
}

}  // namespace

// A win moves the stored stage on by one; any other end leaves it where the race began. (A run from a given stage
// keeps what it saves only when asked to.)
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
        {"second tutorial stage", {"--stage", "1", "--keep-progress"}, 1, "1"},
        {"first stage with bots", {"--stage", "2", "--keep-progress"}, 2, ""},
        // The chasing bots start on the first two pieces, the furthest 80 ahead of a track of 130.
        {"ordinary stage that a bot wins", {"--stage", "9", "--keep-progress"}, 9, "2", true},
        {"ordinary stage", {"--stage", "4", "--keep-progress"}, 4, ""},
        {"mirrored stage: past the list", {"--stage", "12", "--keep-progress"}, 12, ""},
        {"eagle chase", {"--stage", "3", "--keep-progress", "--mode", "eagle"}, 3, ""},
        {"chick race", {"--stage", "3", "--keep-progress", "--mode", "chick"}, 3, ""},
    };
    // How a chaos race is lost in each mode.
    const std::map<std::string, std::string> lossCause = {{"eagle", "a chick reached the line after "},
                                                          {"chick", "caught by the eagle after "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder data;
        const ProgramResult run = Play(data, c.options);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("race 1 starts: stage " + std::to_string(c.stage)), std::string::npos) << run.out;
        EXPECT_EQ(Summary(run.out, "ended"), "1") << run.out;
        const bool chaos = c.options.size() > 3;
        const std::string result = After(run.out, chaos ? "result: " : "place: ");
        if (!c.result.empty()) {
            EXPECT_EQ(result, c.result) << run.out;
        }
        if (chaos) {
            EXPECT_TRUE(result == "win" || result == "lose") << run.out;
            if (result == "lose") {
                EXPECT_NE(run.out.find("result: lose, " + lossCause.at(c.options.back())), std::string::npos)
                    << run.out;
            }
        } else {
            EXPECT_GE(std::stoi(result.empty() ? "0" : result), 1) << run.out;
            EXPECT_NE(run.out.find("finish: Player in "), std::string::npos) << run.out;
            // The ranks are traced only; the player's place shows when it changes.
            EXPECT_EQ(run.out.find("ranks:"), std::string::npos) << run.out;
            if (c.stage >= 2) {
                EXPECT_NE(run.out.find("player: place "), std::string::npos) << run.out;
            }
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

// Each chaos race starts its chicks and eagle from their spawns: none ends within the eagle's three-second head start,
// as one would whose chicks still stood at the last race's finish. (The menu offers the chaos modes from stage 3 on;
// ChaosRepeat covers the stages whose track has no pieces of its own.)
TEST(Scenario, ChaosRacesInARowEachStartFromTheSpawns) {
    const struct {
        const char* stage;
        const char* mode;
    } cases[] = {{"3", "eagle"}, {"3", "chick"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stage ") + c.stage + ", " + c.mode);
        TemporaryFolder data;
        const ProgramResult run = Play(data, {"--stage", c.stage, "--mode", c.mode, "--races", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Summary(run.out, "ended"), "2") << run.out;
        std::istringstream lines(run.out);
        std::vector<double> starts;
        std::vector<double> ends;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            double at = 0;
            std::string first;
            if (!(words >> at >> first)) continue;
            if (first == "race") starts.push_back(at);
            if (first == "result:") ends.push_back(at);
        }
        ASSERT_EQ(starts.size(), 2u) << run.out;
        ASSERT_EQ(ends.size(), 2u) << run.out;
        for (size_t i = 0; i < 2; ++i) EXPECT_GT(ends[i] - starts[i], 3.0) << "race " << i + 1 << "\n" << run.out;
    }
}

// Leaves the store's write-ahead log long and unmerged behind its file, as a run cut off before closing it does, so
// that the next run's commits must grow it.
void LeaveALongWriteAheadLog(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; CREATE TABLE pad (x)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int i = 0; i < 12; ++i)
        sqlite3_exec(db, "INSERT INTO pad VALUES (randomblob(3000))", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "DROP TABLE pad", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store that cannot commit (here each file may grow to 32 KiB only, so the long log cannot take another page, as
// on a full disk): the won race's stage is never saved, so the run fails with the store's error and its summary
// gives the stage the file still holds.
TEST(Scenario, AStoreThatCannotCommitFailsTheRunAndTheSummaryGivesWhatWasSaved) {
    TemporaryFolder data;
    ASSERT_EQ(Play(data, {"--stage", "1", "--keep-progress", "--frames", apptest::GameFrames(30)}).exitCode, 0);
    LeaveALongWriteAheadLog(data / "store.db");

    std::vector<std::string> args = {"-c",
                                     "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$@\"",
                                     SkydashBinary(),
                                     "play",
                                     "--data-dir",
                                     data.Path().string(),
                                     "--seed",
                                     "1"};
    const ProgramResult run = RunProgram("/bin/sh", args);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    // The run began from the saved stage 1 (the menu shows it as 2/100); how far it got before the first commit that
    // could not grow the log depends on how much the start-up writes.
    EXPECT_NE(run.out.find("menu: 2/100"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("cannot commit the key-value store"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("stage saved:"), std::string::npos) << run.out;
    EXPECT_EQ(Summary(run.out, "stage"), "1") << run.out;
    EXPECT_EQ(StoredStage(data), 1);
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
        const ProgramResult run = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed",
                                                               c.seed, "--stage", c.stage, "--keep-progress"});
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

// Nor does it offer the daily race below stage index 2.
TEST(Scenario, TheDailyModeBelowItsStagePlaysTheStagesRace) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--stage", "1", "--mode", "daily"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("mode daily: the menu offers it from stage 2 on; stage 1 plays its own race"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("race 1 starts: stage 1, mode normal"), std::string::npos) << run.out;
}

TEST(Scenario, RacesFollowOneAnotherThroughTheMenu) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--races", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {"race 1 starts: stage 0", "stage saved: 1", "race 2 starts: stage 1", "stage saved: 2",
                             "race 3 starts: stage 2"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
    EXPECT_EQ(Summary(run.out, "ended"), "3");
    EXPECT_EQ(Summary(run.out, "places").substr(0, 4), "1 1 ");
    EXPECT_EQ(Summary(run.out, "started"), "3");
    // The wins and the mean are those of the places shown: two first places and a third race of any place.
    std::istringstream places(Summary(run.out, "places"));
    int wins = 0;
    int total = 0;
    int count = 0;
    for (int place = 0; places >> place; ++count) {
        total += place;
        wins += place == 1 ? 1 : 0;
    }
    ASSERT_EQ(count, 3) << run.out;
    EXPECT_EQ(Summary(run.out, "wins"), std::to_string(wins));
    // A key per win; the third opens the chest room, which spends them all.
    EXPECT_EQ(StoredValue(data, "ChestRoomKeys"), wins == 3 ? "0" : std::to_string(wins)) << run.out;
    EXPECT_EQ(run.out.find("chest room: 9 chests") != std::string::npos, wins == 3) << run.out;
    EXPECT_NEAR(std::stod(Summary(run.out, "mean place")), total / 3.0, 0.01);
    EXPECT_EQ(Summary(run.out, "best place"), "1");
    EXPECT_EQ(Summary(run.out, "time-outs"), "0");
}

// Three won races collect the keys: the end screen opens the chest room, the autopilot opens a chest per key, and
// each coin chest's coins reach the wallet and each prize is unlocked in the shop; the room is closed and the keys
// spent before the next race.
TEST(Scenario, ThreeWinsOpenTheChestRoomAndItsChestsAreGranted) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--races", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(Summary(run.out, "places").substr(0, 6), "1 1 1 ") << run.out;
    EXPECT_NE(run.out.find("chest room: 9 chests, 3 keys"), std::string::npos) << run.out;
    int coins = 0;
    int opened = 0;
    std::vector<std::string> prizes;
    for (size_t at = run.out.find("  chest: "); at != std::string::npos; at = run.out.find("  chest: ", at + 1)) {
        const std::string line = run.out.substr(at + 9, run.out.find('\n', at) - at - 9);
        const size_t comma = line.find(", ");
        ASSERT_NE(comma, std::string::npos) << line;
        const std::string what = line.substr(comma + 2);
        ++opened;
        if (what.rfind("item", 0) == 0) {
            prizes.push_back(line.substr(0, comma));
        } else {
            coins += std::stoi(what);
        }
    }
    EXPECT_EQ(opened, 3) << run.out;
    EXPECT_EQ(StoredValue(data, "SaveCurrentCoins"), std::to_string(coins)) << run.out;
    for (const std::string& prize : prizes) {
        EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-" + prize), "true") << prize << "\n" << run.out;
    }
    // The keys start again from none: the fourth race's win brings the first.
    const bool fourthWon = Summary(run.out, "places") == "1 1 1 1";
    EXPECT_EQ(StoredValue(data, "ChestRoomKeys"), fourthWon ? "1" : "0") << run.out;
    EXPECT_LT(run.out.find("chest room: closed"), run.out.find("race 4 starts")) << run.out;
    EXPECT_EQ(Summary(run.out, "ended"), "4") << run.out;
}

// One daily race a day: the day's free try plays once; without coins no other try is had that day; a try bought for
// coins is saved at once and plays after a restart; on the next local day the free try is back, for the next day's
// race.
TEST(Scenario, TheDailyRacesFreeTryComesBackTheNextDayAndABoughtTrySurvivesARestart) {
    TemporaryFolder data;
    const std::vector<std::string> firstDay = {"--mode", "daily",         "--clock-header",
                                               "",       "--device-time", "2026-07-01T10:00:00+02:00"};
    auto on = [](std::vector<std::string> day, std::initializer_list<std::string> more) {
        day.insert(day.end(), more);
        return day;
    };
    ProgramResult run = Play(data, on(firstDay, {"--stage", "3", "--keep-progress"}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("race 1 starts: stage 3, mode daily"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("end screen: daily"), std::string::npos) << run.out;
    EXPECT_EQ(StoredValue(data, "SaveDailyRaceCanPlay0"), "false");

    run = Play(data, firstDay);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("daily: no try left today"), std::string::npos) << run.out;
    EXPECT_EQ(Summary(run.out, "started"), "0") << run.out;

    {
        platform::KeyValueStore store(data / "store.db");
        store.SetString("SaveCurrentCoins", R"({"data":[{"value":1000}],"lifetime":-1,"date":1782892800000})");
    }
    // The run stops once the try is bought, before it is raced.
    run = Play(data, on(firstDay, {"--seconds", "9.2"}));  // after the splash and the loading scene
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("daily: a try bought for 500 coins"), std::string::npos) << run.out;
    EXPECT_EQ(Summary(run.out, "started"), "0") << run.out;
    EXPECT_EQ(StoredValue(data, "SaveCurrentCoins"), "500");
    EXPECT_EQ(StoredValue(data, "SaveDailyRaceCanPlay0"), "true") << run.out;

    run = Play(data, firstDay);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("daily: a try bought"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("race 1 starts: stage 3, mode daily"), std::string::npos) << run.out;
    EXPECT_EQ(StoredValue(data, "SaveCurrentCoins"), "500");

    run = Play(data, {"--mode", "daily", "--clock-header", "", "--device-time", "2026-07-02T09:00:00+02:00"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("race 1 starts: stage 3, mode daily"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("clock: date 2026-07-02"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("daily: a try bought"), std::string::npos) << run.out;
    EXPECT_EQ(StoredValue(data, "SaveDailyRaceCanPlay1"), "false");
    EXPECT_EQ(StoredValue(data, "SaveCurrentCoins"), "500");
}

// Every runner that crosses the finish line is named once, with its race time; the player's line comes with its
// place.
TEST(Scenario, EachRunnerAcrossTheLineIsNamedWithItsTime) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--stage", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const int place = std::stoi(After(run.out, "place: "));
    std::vector<std::string> names;
    for (size_t at = run.out.find("  finish: "); at != std::string::npos; at = run.out.find("  finish: ", at + 1)) {
        const std::string line = run.out.substr(at + 10, run.out.find('\n', at) - at - 10);
        // "Bot3 in 16.23 s", the race time below the virtual time stamp
        const size_t in = line.find(" in ");
        ASSERT_NE(in, std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - 2), " s") << line;
        EXPECT_LT(std::stod(line.substr(in + 4)), std::stod(TimeOf(run.out, "finish: " + line))) << line;
        EXPECT_EQ(std::find(names.begin(), names.end(), line.substr(0, in)), names.end()) << line;
        names.push_back(line.substr(0, in));
    }
    // The bots ahead of the player crossed before it, or in its frame.
    EXPECT_GE(names.size(), static_cast<size_t>(place)) << run.out;
    EXPECT_NE(std::find(names.begin(), names.end(), "Player"), names.end()) << run.out;
}

// A try from another stage plays on a copy of the store: the saved progress is as it was, whatever the try reaches,
// unless the run is asked to keep it.
TEST(Scenario, ATryFromAnotherStageLeavesTheSavedProgressAsItWas) {
    TemporaryFolder data;
    // The device clock settles the first start at once, so that the store holds more than the stage.
    ASSERT_EQ(Play(data, {"--stage", "5", "--keep-progress", "--frames", "30", "--clock-header="}).exitCode, 0);
    ASSERT_EQ(StoredStage(data), 5);
    std::string before;
    {
        platform::KeyValueStore store(data / "store.db");
        before = store.GetString("FirstLoginTime");
    }
    ASSERT_NE(before, "");

    // The first stage is won at once: stage 1 is saved, but in the copy.
    const ProgramResult tried = Play(data, {"--stage", "0"});
    ASSERT_EQ(tried.exitCode, 0) << tried.out << tried.err;
    EXPECT_NE(tried.out.find("stage saved: 1"), std::string::npos) << tried.out;
    EXPECT_EQ(Summary(tried.out, "stage"), "1");
    EXPECT_NE(tried.out.find(", progress not kept,"), std::string::npos) << tried.out;
    EXPECT_NE(tried.out.find(", played on a copy of its store\n"), std::string::npos) << tried.out;
    EXPECT_EQ(StoredStage(data), 5);
    {
        platform::KeyValueStore store(data / "store.db");
        EXPECT_EQ(store.GetString("FirstLoginTime"), before);
    }
    EXPECT_FALSE(std::filesystem::exists(data / "progress-copy"));

    // A run without a stage goes on from the saved one and saves as it goes.
    // The race waits for the skill video popup's exit button, 2 s after the tap.
    const ProgramResult resumed = Play(data, {"--frames", apptest::GameFrames(240)});
    EXPECT_NE(resumed.out.find("race 1 starts: stage 5"), std::string::npos) << resumed.out;
    EXPECT_EQ(resumed.out.find("progress not kept"), std::string::npos) << resumed.out;

    const ProgramResult kept = Play(data, {"--stage", "0", "--keep-progress"});
    ASSERT_EQ(kept.exitCode, 0) << kept.out << kept.err;
    EXPECT_EQ(StoredStage(data), 1);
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
    // The script's times count from the start of the run, through the splash and the loading scene (the game scene
    // comes at 7.87 s): a tap at ten seconds starts the race; a drag steers the runner on.
    {
        std::ofstream(taps) << R"([{"t": 10, "type": "tap", "x": 0.5, "y": 0.5},
        {"t": 12, "type": "down", "x": 0.5, "y": 0.2}, {"t": 12.5, "type": "move", "x": 0.6, "y": 0.2},
        {"t": 13, "type": "up"}])";
    }
    const ProgramResult run = Play(data, {"--input", taps.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The menu's closing animation takes the frame after the tap; its end starts the race.
    EXPECT_EQ(TimeOf(run.out, "race 1 starts"), "10.02") << run.out;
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
    const ProgramResult run = Play(data, {"--stage", "3", "--keep-progress", "--max-seconds", "5"});
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE(run.out.find("time-out: race 1 has not ended after 5 s"), std::string::npos) << run.out;
    EXPECT_EQ(Summary(run.out, "ended"), "0");
    EXPECT_EQ(Summary(run.out, "started"), "1");
    EXPECT_EQ(Summary(run.out, "time-outs"), "1");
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
    EXPECT_EQ(Summary(run.out, "ended"), "0");
}

// A script drives the screens by their widgets: the menu's tap, the end screen's continue button, back to the menu.
// The texts the screens showed are printed; the store keeps the stage reached.
TEST(Scenario, AScriptGoesFromTheMenuThroughTheRaceAndTheEndScreenBackToTheMenu) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        double continueAt;  // when the script clicks on, with the end screen up
        const char* menuBefore;
        const char* shown;  // the end screen's place
        const char* menuAfter;
        int stored;
        // From stage index 2 a classic race is first offered the skill video popup, whose exit button shows 2 s
        // after it opens: the script declines it then.
        bool declinesSkill = false;
    };
    const Case cases[] = {
        {"a win on the first stage", {}, 22, "1/100", "1ST", "2/100", 1},
        {"a loss to a bot", {"--stage", "2", "--keep-progress"}, 32, "3/100", "4TH", "3/100", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder data;
        const std::filesystem::path script = data / "script.json";
        // The game scene comes at 7.87 s: the tap lands on its menu.
        std::ofstream(script)
            << R"([{"t": 9, "type": "tap", "x": 0.5, "y": 0.5},)"
            << (c.declinesSkill ? R"({"t": 11.5, "type": "click", "path": "UI/PopupVideoSkill/BottomPart/BtnExit"},)"
                                : "")
            << R"({"t": )" << c.continueAt << R"(, "type": "click", "path": "UI/EndGame/Continue"}])";
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--input", script.string()});
        const ProgramResult run = Play(data, options);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const size_t first = run.out.find(std::string("menu: ") + c.menuBefore);
        const size_t end = run.out.find(std::string("end screen: ") + c.shown);
        const size_t back = run.out.find(std::string("menu: ") + c.menuAfter, end);
        EXPECT_NE(first, std::string::npos) << run.out;
        ASSERT_NE(end, std::string::npos) << run.out;
        EXPECT_LT(first, end);
        ASSERT_NE(back, std::string::npos) << run.out;
        // Back at the menu when the script clicked, not before: the line's stamp.
        const size_t lineStart = run.out.rfind('\n', back) + 1;
        EXPECT_NEAR(std::stod(run.out.substr(lineStart, back - lineStart)), c.continueAt + 0.02, 0.005) << run.out;
        EXPECT_EQ(StoredStage(data), c.stored);
    }

    // A click on nothing, or on a widget that is not on show, is reported and changes nothing.
    TemporaryFolder data;
    const std::filesystem::path script = data / "script.json";
    std::ofstream(script) << R"([{"t": 8.5, "type": "click", "path": "UI/Nowhere"},
        {"t": 8.6, "type": "click", "path": "UI/EndGame/Continue"}])";
    const ProgramResult idle = Play(data, {"--input", script.string(), "--seconds", "10"});
    EXPECT_EQ(idle.exitCode, 0) << idle.out;
    EXPECT_NE(idle.err.find("no object at 'UI/Nowhere' to click"), std::string::npos) << idle.err;
    EXPECT_EQ(idle.out.find("race 1 starts"), std::string::npos) << idle.out;
}

// The app starts as a phone starts it: the splash, the loading scene with its bar, then the game's menu; the trace
// shows each step and the statistics events by name, in the order they come.
TEST(Scenario, TheRunGoesFromTheSplashThroughTheLoadingSceneToTheMenu) {
    TemporaryFolder data;
    const ProgramResult run = Play(data, {"--trace"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    size_t at = 0;
    for (const char* step : {"scene: Splash", "  6.02  scene: Loading", "statistics: app_loading_show",
                             "loading: 正在加载中（0%）", "loading: 正在加载中（50%）", "loading: 正在加载中（100%）",
                             "  7.87  scene: Game", "statistics: app_home_show", "menu: 1/100",
                             "statistics: startLevel L_1", "race 1 starts", "statistics: finishLevel L_1"}) {
        const size_t found = run.out.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << " after " << at << "\n" << run.out;
        at = found;
    }
}

// The back key opens the exit dialog in every scene: "yes" in the splash closes the app, which ends the run there;
// "no" in a race lets it go on to its end.
TEST(Scenario, TheExitDialogOfEachSceneClosesTheAppOrLetsItGoOn) {
    TemporaryFolder data;
    const std::filesystem::path script = data / "script.json";
    std::ofstream(script) << R"([{"t": 1, "type": "back", "hold": 0.1},
        {"t": 2, "type": "click", "path": "ExitDialog/Yes"}])";
    const ProgramResult closed = Play(data, {"--input", script.string()});
    EXPECT_EQ(closed.exitCode, 0) << closed.out << closed.err;
    EXPECT_EQ(TimeOf(closed.out, "quit: the app was closed"), "2.00") << closed.out;
    EXPECT_EQ(closed.out.find("scene: Loading"), std::string::npos) << closed.out;

    std::ofstream(script) << R"([{"t": 10, "type": "tap", "x": 0.5, "y": 0.5},
        {"t": 12, "type": "back", "hold": 0.1},
        {"t": 13, "type": "click", "path": "ExitDialog/No"},
        {"t": 30, "type": "click", "path": "UI/EndGame/Continue"}])";
    const ProgramResult resumed = Play(data, {"--input", script.string()});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.out << resumed.err;
    EXPECT_EQ(resumed.out.find("quit:"), std::string::npos) << resumed.out;
    EXPECT_NE(resumed.out.find("place: 1"), std::string::npos) << resumed.out;
    // The race stood still while the dialog showed: the first stage's 9.6 s race took a second longer.
    const std::string raced = After(resumed.out, "finish: Player in ");
    ASSERT_FALSE(raced.empty()) << resumed.out;
    EXPECT_NEAR(std::stod(raced), 10.63, 0.05) << resumed.out;
    EXPECT_EQ(StoredStage(data), 1);
}
