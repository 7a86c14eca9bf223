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
#include "app/RaceSession.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/BootedRun.h"

namespace {

// The address sanitizer keeps freed blocks in quarantine (up to hundreds of megabytes), so under it the resident memory
// says nothing of leaks; the sanitizer's own leak check stands in for it there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif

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
    // Eagle races are short and leave the stage where it is.
    app::PlayOptions options = platform::testing::RaceOptions(3, app::PlayOptions::Mode::Eagle);
    options.races = 50;
    platform::testing::BootedRun run(options);
    platform::Host& host = run.Host();
    app::RaceSession session(host, options, platform::testing::Discard(), nullptr, &run.Errors());
    Sample after1;
    Sample after10;
    Sample after50;
    int seen = 0;
    host.AddFrameEndHook([&] {
        if (session.RacesRun() == seen) return;
        seen = session.RacesRun();
        // The simulated channel layer keeps the calls made of it (up to ten thousand) for tests to read: that history
        // is the stand-in's, not the game's, and a chaos race reached through the random match's adverts adds some
        // fifty calls to it, so it is emptied before each sample.
        if (auto* layer = dynamic_cast<platform::SimulatedChannelLayer*>(platform::JavaBridge::Current())) {
            layer->ClearCalls();
        }
        const Sample now{host.Scenes().Routines().RunningCount(), ResidentBytes()};
        if (seen == 1) after1 = now;
        if (seen == 10) after10 = now;
        if (seen == 50) after50 = now;
    });
    ASSERT_EQ(session.Run(std::nullopt, std::nullopt), app::RaceSession::Outcome::Done);
    ASSERT_EQ(seen, 50);
    EXPECT_LE(after10.routines, after1.routines + 2);
    EXPECT_EQ(after50.routines, after10.routines) << "each race left routines running";
    // Resident memory moves with the allocator's pages; a leak of a few kilobytes a race shows over forty races.
    if (kResidentMemoryTells) {
        EXPECT_LT(after50.resident, after10.resident + 512 * 1024)
            << after10.resident << " bytes after 10 races, " << after50.resident << " after 50";
    }
    RecordProperty("routines_after_1_10_50", std::to_string(after1.routines) + " " + std::to_string(after10.routines) +
                                                 " " + std::to_string(after50.routines));
    RecordProperty("resident_kb_after_1_10_50", std::to_string(after1.resident / 1024) + " " +
                                                    std::to_string(after10.resident / 1024) + " " +
                                                    std::to_string(after50.resident / 1024));
}

}  // namespace
