/*
 * Checks a runtime as a whole: stored values reach the disk at the end of a frame, the device
 * clock follows real time, and an unusable data folder is reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/runtime/Runtime.h"
#include "tests/support/RuntimeFixture.h"

using namespace platform;
using platform::testing::RuntimeFixture;
using platform::testing::TemporaryFolder;

namespace {

class RuntimeTest : public RuntimeFixture {};

}  // namespace

TEST_F(RuntimeTest, WritesOfAFrameAreCommittedAtItsEnd) {
    store().SetInt("frame", 1);
    EXPECT_TRUE(store().HasPendingChanges());
    host().StepFrames(1);
    EXPECT_FALSE(store().HasPendingChanges());

    // Opening the same file through a second store proves that the value was written out and is
    // not just held in memory.
    KeyValueStore reopened(folder / Runtime::kStoreFile);
    EXPECT_EQ(reopened.GetInt("frame", 0), 1);
}

TEST_F(RuntimeTest, TheDeviceClockAdvancesWithTheHostsRealClock) {
    auto start = runtime->Clock().UtcNow();
    // Scaled time stands still here, so only the real clock can account for the two seconds
    // measured below.
    host().SetTimeScale(0);
    host().StepSeconds(2);
    auto elapsed = std::chrono::duration<double>(runtime->Clock().UtcNow() - start).count();
    // The tolerance of about 0.033 s leaves room for stepping in whole frames.
    EXPECT_NEAR(elapsed, 2.0, 1.0 / 30);
    EXPECT_EQ(runtime->Clock().FormatIso(start), "2026-07-01T12:00:00+00:00");
}

TEST(Runtime, AnUnwritableDataFolderIsReportedWithItsPath) {
    TemporaryFolder folder;
    std::filesystem::path blocked = folder / "file";
    { std::ofstream(blocked) << "not a folder"; }
    RuntimeSettings settings;
    // A directory cannot be created beneath a regular file, so construction has to fail and its
    // message must name this path.
    settings.dataDir = blocked / "data";
    settings.logToFile = false;
    try {
        Runtime runtime(settings);
        FAIL() << "accepted a data folder under a file";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(settings.dataDir.string()), std::string::npos) << e.what();
    }
}
