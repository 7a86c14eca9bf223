// One race of each kind of stage, in process as `skydash play` boots it, against a trace kept under tests/app/golden:
// after every physics step of the race, a digest of every runner's position (the exact bits of each coordinate, in
// the scene's runner order). Work on speed must not move a single runner by a single bit, so a step whose digest
// differs fails with its step number. SKYDASH_WRITE_GOLDEN=1 writes the traces anew instead (only after a change
// that is meant to alter the races).
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RaceSession.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/BootedRun.h"

namespace {

struct RaceKind {
    const char* name;  // the trace file's name
    int stage;
    app::PlayOptions::Mode mode;
};

const RaceKind kRaces[] = {
    {"tutorial-stage-0", 0, app::PlayOptions::Mode::Normal}, {"stage-2", 2, app::PlayOptions::Mode::Normal},
    {"stage-3", 3, app::PlayOptions::Mode::Normal},          {"mirrored-stage-12", 12, app::PlayOptions::Mode::Normal},
    {"eagle-stage-3", 3, app::PlayOptions::Mode::Eagle},     {"chick-stage-3", 3, app::PlayOptions::Mode::Chick},
};

std::filesystem::path GoldenFile(const RaceKind& race) {
    return std::filesystem::path("tests/app/golden") / (std::string(race.name) + ".trace");
}

class Digest {
public:
    void Add(float value) {
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            _hash ^= (bits >> (8 * i)) & 0xffu;
            _hash *= 0x100000001b3ull;
        }
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 0xcbf29ce484222325ull;
};

// The lines of one race: a line per physics step while the race runs, then the race's results.
std::vector<std::string> TraceRace(const RaceKind& race) {
    app::PlayOptions options = platform::testing::RaceOptions(race.stage, race.mode);
    platform::testing::BootedRun run(options);
    platform::Host& host = run.Host();

    std::vector<PlayerBehaviour*> runners = host.Scenes().FindObjectsOfType<PlayerBehaviour>(true);
    std::vector<std::string> lines;
    int64_t step = 0;
    const auto hook = host.AddHook(platform::FramePhase::PhysicsEvents, [&] {
        if (!GameController::Instance() || !GameController::Instance()->IsInGame()) return;
        Digest digest;
        for (PlayerBehaviour* runner : runners) {
            const glm::vec3 position = runner->Object().GetTransform().Position();
            digest.Add(position.x);
            digest.Add(position.y);
            digest.Add(position.z);
        }
        lines.push_back(fmt::format("{} {:016x}", step++, digest.Value()));
    });
    app::RaceSession session(host, options, platform::testing::Discard(), nullptr, &run.Errors());
    const app::RaceSession::Outcome outcome = session.Run(std::nullopt, std::nullopt);
    host.RemoveHook(hook);
    EXPECT_EQ(outcome, app::RaceSession::Outcome::Done) << race.name;
    std::string results = "results";
    for (const std::string& result : session.Results()) results += " " + result;
    lines.push_back(results);
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(GoldenTrace, EveryRunnerTakesTheSameCourseStepByStep) {
    const bool write = std::getenv("SKYDASH_WRITE_GOLDEN") != nullptr;
    for (const RaceKind& race : kRaces) {
        SCOPED_TRACE(race.name);
        const std::vector<std::string> traced = TraceRace(race);
        ASSERT_GT(traced.size(), 100u) << "the race ran no steps";
        const std::filesystem::path path = GoldenFile(race);
        if (write) {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream out(path);
            for (const std::string& line : traced) out << line << '\n';
            continue;
        }
        const std::vector<std::string> golden = ReadLines(path);
        ASSERT_FALSE(golden.empty()) << "no trace at " << path;
        for (size_t i = 0; i < std::min(golden.size(), traced.size()); ++i) {
            ASSERT_EQ(traced[i], golden[i]) << "the race left its course at line " << i + 1 << " of " << path;
        }
        EXPECT_EQ(traced.size(), golden.size()) << "the race ran a different number of steps";
    }
}
