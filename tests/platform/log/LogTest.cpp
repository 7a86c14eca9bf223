/*
 * Checks the log through its two outlets: a LogCapture that keeps lines in memory for a test to
 * query, and a file that is opened, written and read back as raw bytes. Log is driven by static
 * calls, so an open file or a set time belongs to the whole process, and the file tests close and
 * clear what they set before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/log/Log.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;

TEST(Log, CaptureSeesEveryLevelWhateverTheStderrLevel) {
    LogCapture capture;
    Log::Debug("d line");
    Log::Info("i line");
    Log::Warningf("w {}", 3);
    Log::Error("e line");
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_TRUE(capture.Contains("w 3", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("i line", LogLevel::Warning));
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1u);
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log::Debug("from a thread");
        });
    // The count is exact only once the writers have finished, and the capture has to outlive them.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Count("from a thread"), 1000u);
}

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The file outlives runs: past its limit the oldest half goes, cut where a line starts, and the newest line stays.
TEST(Log, TheFileKeepsItsNewerHalfOncePastItsLimit) {
    platform::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "skydash.log";
    constexpr uintmax_t kLimit = 1000;
    // A file left over from earlier runs, over the limit, is trimmed as it opens.
    { std::ofstream(file) << std::string(3000, 'x') << "\nold tail\n"; }
    // The file holds 3010 bytes, so its halfway point lies inside the run of x; the cut moves on
    // to the next line start and leaves the 9-byte tail.
    ASSERT_TRUE(Log::OpenFile(file, kLimit));
    EXPECT_EQ(ReadAll(file), "old tail\n");
    for (int i = 0; i < 200; ++i) Log::Infof("line {:03}", i);
    Log::CloseFile();
    const std::string text = ReadAll(file);
    EXPECT_LE(text.size(), kLimit);
    EXPECT_GE(text.size(), kLimit / 3);
    EXPECT_EQ(text.rfind("info: line", 0), 0u) << text;  // starts at a whole line
    EXPECT_EQ(text.substr(text.size() - 15), "info: line 199\n");
    EXPECT_EQ(text.find("old tail"), std::string::npos);
}

TEST(Log, FileLinesCarryTheVirtualTimeOnceOneIsSet) {
    platform::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "skydash.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Info("before");
    // The time goes in front of the level with two decimals, padded to nine columns.
    Log::SetFileTime(12.345);
    Log::Warning("during");
    Log::SetFileTime(std::nullopt);
    Log::CloseFile();
    EXPECT_EQ(ReadAll(file), "info: before\n    12.35 warning: during\n");
}
