#include <gtest/gtest.h>

#include "core/engine/GameTimer.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"

using Orvane::Tools::Engine::GameTimer;
using platform::Host;
using platform::Time;

namespace {

float RealTime() {
    return static_cast<float>(Time::RealtimeSinceStartup());
}

TEST(GameTimer, LeavesOutTheTimeSpentOutOfFocus) {
    Host host;
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());
    host.StepSeconds(2);
    host.SetFocus(false);
    host.StepSeconds(10);
    host.SetFocus(true);
    host.StepSeconds(1);
    EXPECT_NEAR(GameTimer::GetTime(), RealTime() - 10, 1e-4);

    // The timer keeps listening: a second absence counts too.
    host.SetFocus(false);
    host.StepSeconds(5);
    host.SetFocus(true);
    EXPECT_NEAR(GameTimer::GetTime(), RealTime() - 15, 1e-4);
}

TEST(GameTimer, AGainWithoutAPendingLossSubtractsNothing) {
    Host host;
    // Focus was lost before the timer started, so the gain that follows has no loss of its own.
    host.SetFocus(false);
    host.StepSeconds(4);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());
    host.SetFocus(true);
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());

    // A gain reported twice after one loss subtracts the absence once.
    host.SetFocus(false);
    host.StepSeconds(3);
    host.SetFocus(true);
    GameTimer::OnAppFocus(true);
    host.StepSeconds(1);
    EXPECT_NEAR(GameTimer::GetTime(), RealTime() - 3, 1e-4);
    EXPECT_GT(GameTimer::GetTime(), 0);
}

// The clock belongs to one run: a new run starts with no absence counted and no loss pending, whatever the last
// one ended with.
TEST(GameTimer, ANewRunStartsTheClockAfresh) {
    {
        Host earlier;
        EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());
        earlier.SetFocus(false);
        earlier.StepSeconds(6);
        earlier.SetFocus(true);
        earlier.SetFocus(false);  // the run ends out of focus
    }
    Host later;
    later.StepSeconds(2);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());
    later.SetFocus(true);
    later.StepSeconds(1);
    EXPECT_FLOAT_EQ(GameTimer::GetTime(), RealTime());
}

}  // namespace
