#include <gtest/gtest.h>

#include <thread>

#include "platform/log/Log.h"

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
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(capture.Count("from a thread"), 1000u);
}
