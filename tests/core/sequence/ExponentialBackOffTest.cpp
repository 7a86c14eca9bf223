/*
 * Plays the caller of a back-off: the test reports failure or success, steps frames, and reads
 * from the probe's notes when each attempt was made. Start makes attempt 0 at once, and a failure
 * schedules the next one after the current delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sequence/ExponentialBackOff.h"
#include "platform/loop/Host.h"
#include "tests/core/FrameProbe.h"

using Orvane::Tools::Class::ExponentialBackOff;
using platform::Host;
using timingtest::FrameProbe;

namespace {

class ExponentialBackOffTest : public testing::Test {
protected:
    ExponentialBackOff::Attempt Attempt() {
        return [this](int index) { probe.Note("attempt " + std::to_string(index)); };
    }

    Host host;
    // Declared after host, which it needs at construction.
    FrameProbe probe{host};
};

TEST_F(ExponentialBackOffTest, RetriesWaitLongerEachTimeUntilTheLastFailure) {
    // First delay 1 s, factor 2, at most 3 attempts.
    ExponentialBackOff backOff(Attempt(), 1, 2, 3);
    EXPECT_TRUE(backOff.HasSucceded());
    EXPECT_FALSE(backOff.IsPending());

    backOff.Start();
    EXPECT_TRUE(backOff.IsPending());
    backOff.Failed();
    // Already the delay after the pending one: the retry waits 1 s, and the value doubles when it
    // is scheduled.
    EXPECT_FLOAT_EQ(backOff.CurrentDelay(), 2);
    host.StepFrames(70);  // the retry comes 1 s (60 frames) later
    backOff.Failed();
    host.StepFrames(130);  // then 2 s later
    backOff.Failed();
    EXPECT_TRUE(backOff.HasFailed());
    EXPECT_FALSE(backOff.IsPending());
    EXPECT_EQ(backOff.RepetitionIndex(), 3);
    host.StepFrames(300);
    // The second failure falls at frame 70, and 120 frames later is 190.
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames attempt 0", "60:frame routines attempt 1",
                                                     "190:frame routines attempt 2"}));
}

TEST_F(ExponentialBackOffTest, ASuccessStopsThePendingRetry) {
    ExponentialBackOff backOff(Attempt(), 1, 2);
    backOff.Start();
    backOff.Failed();
    host.StepFrames(30);
    backOff.Succeded();
    EXPECT_TRUE(backOff.HasSucceded());
    // Success also puts the delay back to its first value.
    EXPECT_FLOAT_EQ(backOff.CurrentDelay(), 1);
    host.StepFrames(200);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"0:between frames attempt 0"}));
}

TEST_F(ExponentialBackOffTest, AMaximumOfOneMakesTheFirstFailureFinalAndMinusOneNeverGivesUp) {
    ExponentialBackOff once(Attempt(), 1, 2, 1);
    once.Start();
    once.Failed();
    EXPECT_TRUE(once.HasFailed());

    // A factor of 1 keeps the delay at 0.1 s, 6 frames, so each step of 7 contains one retry.
    ExponentialBackOff endless(Attempt(), 0.1f, 1, -1);
    endless.Start();
    for (int i = 0; i < 5; ++i) {
        endless.Failed();
        host.StepFrames(7);
    }
    EXPECT_FALSE(endless.HasFailed());
    EXPECT_EQ(probe.notes.size(), 7u);  // two starts, five retries
}

TEST_F(ExponentialBackOffTest, ARetryNeverCallsBackAfterItsOwnerIsGone) {
    auto backOff = std::make_unique<ExponentialBackOff>(Attempt(), 1, 2);
    backOff->Start();
    backOff->Failed();
    // Destroyed while a retry is pending; 200 frames go well past its 60.
    backOff.reset();
    host.StepFrames(200);
    EXPECT_EQ(probe.notes.size(), 1u);
}

}  // namespace
