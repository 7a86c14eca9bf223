// Fifty races in one run of the game, as `skydash play --races 50` plays them: what the run holds after the tenth
// race it still holds after the fiftieth, with nothing more (routines that never end, memory that grows).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/RaceSession.h"
#include "platform/android/DeviceProfile.h"
#include "platform/files/ContentFolder.h"
#include "platform/loop/Host.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The process's resident memory, in bytes.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

struct Sample {
    size_t routines = 0;
    size_t resident = 0;
};

TEST(LongRun, FiftyRacesLeaveNoRoutinesBehindAndTheMemoryFlat) {
    platform::testing::TemporaryFolder folder;
    app::PlayOptions options;
    options.seed = 1;
    options.stage = 3;
    options.mode = app::PlayOptions::Mode::Eagle;  // short races that leave the stage where it is
    options.races = 50;
    platform::RuntimeSettings settings;
    settings.dataDir = folder.Path();
    settings.seed = options.seed;
    settings.deviceStart = platform::DeviceClock::Instant(std::chrono::seconds(1782907200));
    settings.http = std::make_shared<platform::ScriptedHttpClient>();
    app::GameRun run(std::move(settings),
                     platform::LoadDeviceProfile(
                         platform::ContentFolder::Locate().Resolve(std::string(platform::DeviceProfile::kDefaultFile))),
                     options);
    platform::Host& host = run.Host();
    std::FILE* sink = std::fopen("/dev/null", "w");
    app::RaceSession session(host, options, sink, nullptr, &run.Errors());
    Sample after1;
    Sample after10;
    Sample after50;
    int seen = 0;
    host.AddFrameEndHook([&] {
        if (session.RacesRun() == seen) return;
        seen = session.RacesRun();
        const Sample now{host.Scenes().Routines().RunningCount(), ResidentBytes()};
        if (seen == 1) after1 = now;
        if (seen == 10) after10 = now;
        if (seen == 50) after50 = now;
    });
    ASSERT_EQ(session.Run(std::nullopt, std::nullopt), app::RaceSession::Outcome::Done);
    std::fclose(sink);
    ASSERT_EQ(seen, 50);
    EXPECT_LE(after10.routines, after1.routines + 2);
    EXPECT_EQ(after50.routines, after10.routines) << "each race left routines running";
    // Resident memory moves with the allocator's pages; a leak of a few kilobytes a race shows over forty races.
    EXPECT_LT(after50.resident, after10.resident + 512 * 1024)
        << after10.resident << " bytes after 10 races, " << after50.resident << " after 50";
    RecordProperty("routines_after_1_10_50",
                   std::to_string(after1.routines) + " " + std::to_string(after10.routines) + " " +
                       std::to_string(after50.routines));
    RecordProperty("resident_kb_after_1_10_50", std::to_string(after1.resident / 1024) + " " +
                                                    std::to_string(after10.resident / 1024) + " " +
                                                    std::to_string(after50.resident / 1024));
}

}  // namespace
