// The autopilot's share of wins against the shipped bots: each race is one run of the program from a stage, on a
// fresh data folder, over a fixed set of seeds.
//
// The stages held here are those a player can win. On the others (5, 8, 9 and 11) the first chaser, started on the
// first two pieces, finishes ahead even of a runner held at the speed cap from the first frame to the line, which no
// steering reaches: a bot ahead of the player slows down by an amount set by its lead alone, and the cap is the same
// for every runner.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

namespace {

struct Race {
    int stage = 0;
    int seed = 0;
    ProgramResult run;
};

// The place printed for the race, "" when none was.
std::string PlaceOf(const std::string& out) {
    const std::string label = "  place: ";
    const size_t at = out.find(label);
    if (at == std::string::npos) return "";
    const size_t from = at + label.size();
    return out.substr(from, out.find('\n', from) - from);
}

// One run per race, a few at a time: each is a process of its own on its own data folder.
void RunAll(std::vector<Race>& races) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            for (size_t at = next++; at < races.size(); at = next++) {
                Race& race = races[at];
                TemporaryFolder data;
                race.run =
                    RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--stage",
                                                 std::to_string(race.stage), "--seed", std::to_string(race.seed)});
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

// At least one race in four on each stage, and no fewer wins than the autopilot reaches today: stages 3 and 6 are
// won on every seed, the stages that draw their pieces by seed (4, 7, 10) on two seeds in four.
TEST(AutopilotShare, WinsAFairShareOfTheStagesAPlayerCanWin) {
    struct Stage {
        int stage;
        int wins;  // out of the seeds below
    };
    const Stage stages[] = {{3, 4}, {4, 2}, {6, 4}, {7, 2}, {10, 2}};
    const int seeds[] = {1, 2, 3, 4};
    std::vector<Race> races;
    for (const Stage& stage : stages) {
        for (int seed : seeds) races.push_back({stage.stage, seed, {}});
    }
    RunAll(races);

    for (const Stage& stage : stages) {
        int wins = 0;
        std::string places;
        for (const Race& race : races) {
            if (race.stage != stage.stage) continue;
            SCOPED_TRACE("stage " + std::to_string(race.stage) + ", seed " + std::to_string(race.seed));
            ASSERT_EQ(race.run.exitCode, 0) << race.run.out << race.run.err;
            const std::string place = PlaceOf(race.run.out);
            ASSERT_FALSE(place.empty()) << race.run.out;
            places += " " + place;
            if (place == "1") ++wins;
        }
        EXPECT_GE(wins * 4, static_cast<int>(std::size(seeds))) << "stage " << stage.stage << ", places" << places;
        EXPECT_GE(wins, stage.wins) << "stage " << stage.stage << ", places" << places;
    }
}

// From a fresh data folder, races in a row walk the stages: every race after the first starts on a track built a
// frame before it, and the autopilot still wins its way from the tutorial through stage 4.
TEST(AutopilotShare, RacesInARowWalkFromTheTutorialPastTheThirdStage) {
    for (int seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TemporaryFolder data;
        const ProgramResult run = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--races",
                                                               "6", "--seed", std::to_string(seed)});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const size_t summary = run.out.find("summary: ");
        ASSERT_NE(summary, std::string::npos) << run.out;
        const std::string line = run.out.substr(summary, run.out.find('\n', summary) - summary);
        EXPECT_NE(line.find("wins 5,"), std::string::npos) << line;
        EXPECT_NE(line.find(", stage 5,"), std::string::npos) << line;
    }
}
