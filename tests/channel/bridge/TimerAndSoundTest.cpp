// The SDK's one-second task list and the sound it saves, mutes and restores around adverts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/extend/Sound.h"
#include "channel/bridge/extend/SoundOutput.h"
#include "channel/bridge/extend/TimerTask.h"
#include "platform/loop/Time.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using Zq::Extend::Sound;
using Zq::Extend::SoundOutput;
using Zq::Extend::Task;
using Zq::Extend::TimerTask;

// Drives the task list by hand: calling InitTimer directly gives one beat per call, with no game
// time needed. A firing is recorded as "name@beat:left", so "twice@3:1" means the third beat with
// one firing still to come.
class TimerTaskTest : public ChannelTest {
protected:
    // The heartbeats (1-based) at which the task fired, with the count it was given.
    std::vector<std::string> fired;
    // The number goes up before the list is walked, so a callback reads the beat it runs in. It
    // carries on between calls: Beat(1), Beat(5), Beat(1) ends at 7.
    void Beat(int times) {
        for (int i = 0; i < times; ++i) {
            ++beat;
            TimerTask::InitTimer();
        }
    }
    // The callback keeps a pointer to this fixture, so a task built with it must not beat once the
    // test is over.
    std::function<void(int)> Recorder(const std::string& name) {
        return
            [this, name](int left) { fired.push_back(name + "@" + std::to_string(beat) + ":" + std::to_string(left)); };
    }
    int beat = 0;
};

// With period 3 and repeat count 2 the task fires at beats 3 and 6 and is told 1, then 0. A count
// of -1 has no end and is handed on unchanged, while 0 gives no firing at all.
TEST_F(TimerTaskTest, TasksFireEveryPeriodTheirRepeatCountAndThenLeave) {
    TimerTask::AddTask(3, Recorder("twice"), "a", 2);
    TimerTask::AddTask(3, Recorder("ever"), "b", -1);
    TimerTask::AddTask(1, Recorder("never"), "c", 0);
    // Nine beats, not six: the finished task leaves the list a period after beat 6, and the check
    // on "a" relies on that.
    Beat(9);
    // Each heartbeat walks the list from the last task added to the first.
    EXPECT_EQ(fired, (std::vector<std::string>{"ever@3:-1", "twice@3:1", "ever@6:-1", "twice@6:0", "ever@9:-1"}));
    EXPECT_FALSE(TimerTask::HaveTargetTask("a")) << "gone one period after its last firing";
    EXPECT_FALSE(TimerTask::HaveTargetTask("c"));
    EXPECT_TRUE(TimerTask::HaveTargetTask("b"));
}

TEST_F(TimerTaskTest, APausedTaskNeitherCountsNorFires) {
    auto task = TimerTask::AddTask(2, Recorder("t"), "a", -1);
    Beat(1);
    task->Pause();
    Beat(5);
    EXPECT_TRUE(fired.empty());
    // Beat 1 was counted before the pause and the five paused beats were not, so one more beat
    // completes the period of 2. A pause that reset the count would move the firing to beat 8.
    task->Resume();
    Beat(1);
    EXPECT_EQ(fired, std::vector<std::string>{"t@7:-1"});
}

TEST_F(TimerTaskTest, RemovingByTargetTakesTheLatestOnly) {
    auto first = TimerTask::AddTask(1, Recorder("first"), "a", -1);
    TimerTask::AddTask(1, Recorder("second"), "a", -1);
    TimerTask::RemoveTaskByTarget("a");
    ASSERT_EQ(TimerTask::taskList().size(), 1u);
    // Comparing pointers shows which of the two tasks sharing target "a" is left; the size alone
    // could not.
    EXPECT_EQ(TimerTask::taskList()[0], first);
}

// The walk starts at the end of [victim, middle, remover]. Removing victim from the front during
// remover's beat moves remover from index 2 to 1, so a walk that simply went on to index 1 would
// beat it again.
TEST_F(TimerTaskTest, ACallbackThatRemovesAnEarlierTaskGivesNoTaskTwoBeats) {
    std::shared_ptr<Task> victim = TimerTask::AddTask(1, Recorder("victim"), "v", -1);
    TimerTask::AddTask(1, Recorder("middle"), "m", -1);
    TimerTask::AddTask(
        1,
        [this, victim](int) {
            fired.push_back("remover@" + std::to_string(beat));
            TimerTask::RemoveTask(victim);
        },
        "r", -1);
    Beat(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"remover@1", "middle@1:-1"})) << "the removed task got no beat";
    fired.clear();
    // On this beat the callback removes a task that has already left the list, which must not
    // disturb the remaining two.
    Beat(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"remover@2", "middle@2:-1"}));
}

TEST_F(TimerTaskTest, ACallbackThatThrowsIsLoggedAndTheOthersStillBeat) {
    // Added first, so it is reached after "bad" has thrown. In the opposite order it would have
    // fired before the exception and proved nothing.
    TimerTask::AddTask(1, Recorder("ok"), "ok", -1);
    TimerTask::AddTask(
        1, [](int) { throw std::runtime_error("boom"); }, "bad", -1);
    Beat(1);
    EXPECT_EQ(fired, std::vector<std::string>{"ok@1:-1"});
    EXPECT_TRUE(log.Contains("TimerTask bad: boom", platform::LogLevel::Error));
}

TEST_F(TimerTaskTest, CoreManagerBeatsTheListOnceASecondOfGameTime) {
    // Called for its effect, not its result: from here on the stepped frames beat the list, and
    // the test never calls InitTimer itself.
    Zq::CoreManager::Instance();
    int beats = 0;
    TimerTask::AddTask(
        1, [&beats](int) { ++beats; }, "count", -1);
    // 59 frames fall just short of a second and 61 pass it, so the check does not hang on the
    // exact frame of the beat.
    host().StepFrames(59);
    EXPECT_EQ(beats, 0);
    host().StepFrames(2);
    EXPECT_EQ(beats, 1);
    host().StepSeconds(2.0);
    EXPECT_EQ(beats, 3);
    // Frames still run with a time scale of 0, but game time does not advance, so the three
    // seconds add no beat.
    platform::Time::SetTimeScale(0);
    host().StepSeconds(3.0);
    EXPECT_EQ(beats, 3) << "no beats while game time stands";
}

using SoundTest = ChannelTest;

TEST_F(SoundTest, MuteThenOpenGivesBackWhatWasThere) {
    // Both starting states are needed: a SoundOpen that simply unpaused would pass for false and
    // fail for true.
    for (bool pausedBefore : {false, true}) {
        SoundOutput::Current().SetPaused(pausedBefore);
        Sound::SoundMute();
        EXPECT_TRUE(SoundOutput::Current().IsPaused());
        Sound::SoundOpen();
        EXPECT_EQ(SoundOutput::Current().IsPaused(), pausedBefore);
    }
    EXPECT_TRUE(Logged("Sound: Sound 保存打开广告前，音效状态"));
    EXPECT_TRUE(Logged("Sound: Sound 恢复打开广告前，音效状态"));
}

// SoundMute and SoundStatus each take a hold and SoundOpen gives one back. The state to return to
// is the one found by the first hold, here "not paused", and it comes back when the second
// SoundOpen brings the count to 0.
TEST_F(SoundTest, AMessageAdvertDuringARewardedOneCannotLeaveTheSoundOff) {
    SoundOutput::Current().SetPaused(false);
    Sound::SoundMute();    // the rewarded advert
    Sound::SoundStatus();  // a message advert while it plays: "paused" must not become the state to go back to
    Sound::SoundOpen();    // the rewarded advert ends; the message advert still holds
    EXPECT_TRUE(SoundOutput::Current().IsPaused());
    Sound::SoundOpen();  // the message advert ends
    EXPECT_FALSE(SoundOutput::Current().IsPaused());
    EXPECT_EQ(Sound::HoldCount(), 0);

    // With no hold left, SoundOpen must leave the output as it finds it. This is tried while
    // playing and then while paused, since either state alone could match by luck.
    Sound::SoundOpen();  // one end too many changes nothing
    EXPECT_FALSE(SoundOutput::Current().IsPaused());
    SoundOutput::Current().SetPaused(true);
    Sound::SoundOpen();
    EXPECT_TRUE(SoundOutput::Current().IsPaused()) << "the game's own pause is not the SDK's to lift";
}

}  // namespace
