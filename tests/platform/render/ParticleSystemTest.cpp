/*
 * Runs particle systems inside a stepped host and checks their clock and play state. Time moves
 * only when the host steps frames, 60 to the second, so the expected times follow from frame
 * counts.
 */
#include <gtest/gtest.h>

#include "platform/loop/Host.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {

TEST(ParticleSystem, PlaysWhenEnabledStopsWhenDisabledAndAOneShotEndsAfterItsDuration) {
    Host host;
    SceneObject& glass = SceneObject::Create("Breaking Glass");
    auto& effect = glass.AddComponent<ParticleSystem>();
    EXPECT_TRUE(effect.IsPlaying()) << "plays on awake";
    effect.Main().loop = false;
    effect.Main().duration = 0.5f;
    effect.Emit(12);
    // 15 frames at 60 a second are 0.25 s, half of the duration.
    host.StepFrames(15);
    EXPECT_NEAR(effect.Time(), 0.25f, 1e-4);
    glass.SetActive(false);
    EXPECT_TRUE(effect.IsStopped());
    EXPECT_EQ(effect.EmittedCount(), 0);
    glass.SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FLOAT_EQ(effect.Time(), 0) << "the effect restarts";
    // 31 frames are about 0.517 s, just past the duration of 0.5, so rounding at exactly 30 frames
    // cannot matter.
    host.StepFrames(31);
    EXPECT_FALSE(effect.IsPlaying());

    // Unscaled effects run at a time scale of 0; scaled ones stand still.
    effect.Main().useUnscaledTime = true;
    effect.Play();
    host.SetTimeScale(0);
    host.StepFrames(6);
    EXPECT_NEAR(effect.Time(), 0.1f, 1e-4);
}

TEST(ParticleSystem, PlayStopAndPauseReachTheChildrenUnlessAskedNotTo) {
    Host host;
    SceneObject& root = SceneObject::Create("Boost");
    auto& parent = root.AddComponent<ParticleSystem>();
    auto& child = root.CreateChild("Sparks").AddComponent<ParticleSystem>();
    parent.Stop();
    EXPECT_TRUE(child.IsStopped());
    // False limits the call to this system, so the child stays stopped.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    host.StepFrames(6);
    parent.Pause();
    EXPECT_TRUE(child.IsPaused());
    // These paused frames must not count: the child's time stays at 6 / 60 = 0.1, not 0.2.
    host.StepFrames(6);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_NEAR(child.Time(), 0.1f, 1e-4) << "play after a pause goes on";
}

}  // namespace
