// The settings' sound and haptic buttons in the shipped game scene: the stored preferences, what a click reports
// to the analytics, and what the preferences switch (the audio layer's volume, the haptic handler's switch), also
// at start when they were stored in an earlier run.
#include <gtest/gtest.h>

#include "core/data/DataCache.h"
#include "devtools/haptic/FeedbackHapticHandler.h"
#include "game/screens/settings/SettingsController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/json/JSON.h"
#include "tests/game/screens/AnalyticsProbe.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticHandler;
using screenstest::GameWorld;

namespace {

// The haptic switch and the audio output are the process's; every case leaves them as they start.
struct HapticSwitchGuard {
    ~HapticSwitchGuard() {
        FeedbackHapticHandler::canHaptic = true;
        platform::AudioListener::SetVolume(1);
    }
};

std::optional<bool> Stored(const char* key) {
    const auto value = DataCache::GetValue(key);
    if (!value || !value->IsBoolean()) return std::nullopt;
    return value->AsBool();
}

}  // namespace

TEST(Settings, AFreshInstallReadsOnAndEachClickFlipsStoresAndReports) {
    HapticSwitchGuard guard;
    GameWorld world(3);
    auto analytics = screenstest::AnalyticsProbe::Install();
    EXPECT_TRUE(SettingsController::IsSoundEnabled());
    EXPECT_TRUE(SettingsController::IsHapticEnabled());
    EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);

    struct Click {
        const char* button;
        const char* key;
        const char* event;
        const char* property;
        bool now;  // the preference after the click
    };
    const Click clicks[] = {
        {"UI/Menu/Settings/Sound", SettingsController::soundEnabledKey, "sound toggled", "sound enabled", false},
        {"UI/Menu/Settings/Haptic", SettingsController::hapticEnabledKey, "haptic toggled", "haptic enabled", false},
        {"UI/Menu/Settings/Sound", SettingsController::soundEnabledKey, "sound toggled", "sound enabled", true},
        {"UI/Menu/Settings/Haptic", SettingsController::hapticEnabledKey, "haptic toggled", "haptic enabled", true},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.button);
        analytics->events.clear();
        ASSERT_TRUE(world.Click(click.button));
        world.host().StepFrames(2);
        EXPECT_EQ(Stored(click.key), click.now);
        ASSERT_EQ(analytics->Of(click.event).size(), 1u);
        EXPECT_EQ(analytics->Of(click.event)[0]->value, click.now ? 1.0f : 0.0f);
        EXPECT_EQ(analytics->flags.at(click.property), click.now);
    }
    // Each preference took effect at once.
    EXPECT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(FeedbackHapticHandler::canHaptic);
    world.Click("UI/Menu/Settings/Sound");
    world.Click("UI/Menu/Settings/Haptic");
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
    EXPECT_FALSE(FeedbackHapticHandler::canHaptic);
}

TEST(Settings, PreferencesStoredOffApplyAsTheSceneStarts) {
    HapticSwitchGuard guard;
    GameWorld world;
    for (const char* key : {SettingsController::soundEnabledKey, SettingsController::hapticEnabledKey}) {
        DataCache::CacheValue(key, std::make_shared<Orvane::Libs::JSON::JSONBool>(false), -1);
    }
    world.Load(0);
    EXPECT_FALSE(FeedbackHapticHandler::canHaptic);
    EXPECT_EQ(platform::AudioListener::Volume(), 0.0f);
}

TEST(Settings, ThePanelOpensAndClosesThroughItsAnimator) {
    GameWorld world(3);
    auto* settings = world.At("UI/Menu/Settings").GetComponent<SettingsController>();
    auto* animator = world.At("UI/Menu/Settings").GetComponent<platform::Animator>();
    for (const bool open : {true, false, true}) {
        settings->ToggleSettings();
        EXPECT_EQ(animator->GetBool("status"), open);
    }
}
