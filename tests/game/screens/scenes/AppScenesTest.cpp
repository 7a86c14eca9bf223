// The app's start-up scenes in a whole run: the splash hands over to the loading scene after 6 s, whose bar climbs
// to full before the game scene takes over; the back key's exit dialog in the game scene, with what "no" gives back;
// the logo that the channel's configuration hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/race/economy/Clock.h"
#include "game/race/flow/GameController.h"
#include "game/screens/scenes/ExitGameController.h"
#include "game/screens/scenes/LoadingScene.h"
#include "game/screens/scenes/VideoLogoConfig.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

namespace {

std::string ActiveScene(GameWorld& world) {
    return world.host().Scenes().ActiveScene().Name();
}

// The percentage the loading text shows, -1 for any other text.
int ShownPercent(const std::string& text) {
    const std::string head = LoadingScene::LoadingText(0).substr(0, LoadingScene::LoadingText(0).find('0'));
    if (text.rfind(head, 0) != 0) return -1;
    return std::stoi(text.substr(head.size()));
}

void PressBack(double hold) {
    platform::InputEvent back;
    back.type = platform::InputEventType::Back;
    back.hold = hold;
    (*platform::InputSystem::TryCurrent()).Queue(back);
}

}  // namespace

TEST(AppScenes, TheSplashGoesOnAfterSixSecondsAndTheLoadingBarFillsBeforeTheGameScene) {
    GameWorld world;
    platform::SceneManager& scenes = world.host().Scenes();
    platform::ContentLibrary::Shared()->AddBuildList(scenes);
    // The load is ready (0.9) from its first frame: the bar still climbs smoothly.
    scenes.SetAsyncLoadFrames(1);
    scenes.LoadScene("Splash");
    Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    world.host().StepFrames(1);
    EXPECT_GE(Clock::GetTimeStamp(), 0) << "the splash starts the trusted clock";
    world.host().StepSeconds(6 - 3 / 60.0);
    EXPECT_EQ(ActiveScene(world), "Splash");
    world.host().StepFrames(3);
    ASSERT_EQ(ActiveScene(world), "Loading");
    EXPECT_EQ(world.CallsOf("TJCustomEvent", LoadingScene::kShowEvent), 1u);

    // Each frame's text, read before the frame's scene loads.
    std::vector<int> shown;
    int framesAfterFull = -1;
    const auto hook = world.host().AddHook(platform::FramePhase::AfterFrameDone, [&] {
        const LoadingScene* loading = world.host().Scenes().FindObjectOfType<LoadingScene>();
        if (!loading) return;
        shown.push_back(ShownPercent(world.TextAt("Canvas/LoadingText")));
        if (loading->CurrentProgress() >= 1 && framesAfterFull < 0) framesAfterFull = 0;
    });
    while (ActiveScene(world) == "Loading" && shown.size() < 600) {
        world.host().StepFrames(1);
        if (framesAfterFull >= 0) ++framesAfterFull;
    }
    world.host().RemoveHook(hook);
    EXPECT_EQ(ActiveScene(world), "Game");
    ASSERT_GT(shown.size(), 60u) << "the bar fills over a second and more";
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
        EXPECT_LE(shown[i] - shown[i - 1], 2) << "frame " << i;
    }
    // The scene switches at the end of the frame the bar is full in.
    EXPECT_EQ(framesAfterFull, 1);
    EXPECT_TRUE(GameController::Instance());
}

// What the time scale is once "no" has closed the dialog.
TEST(AppScenes, NoGivesBackTheTimeScaleTheDialogFound) {
    struct Case {
        const char* what;
        bool race;
        double pausedBefore;  // the time scale before the back key
        double hold;
        bool endScreen;
        double paused;  // the time scale the dialog sets
        double after;
    };
    const Case cases[] = {
        {"a race", true, 1, 0, false, 0, 1},
        // A held key opens the dialog again; the scale it found first is the one given back.
        {"a race, the key held past the interval", true, 1, 0.8, false, 0, 1},
        {"a menu paused by another screen", false, 0, 0, false, 0, 0},
        {"the menu", false, 1, 0, false, 1, 1},
        {"the end screen", false, 1, 0, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWorld world(0);
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_NE(world.At("ExitDialog").GetComponent<ExitGameController>(), nullptr);
        GameController& game = *GameController::Instance();
        if (c.race) {
            world.host().StepSeconds(0.5);
            (*platform::InputSystem::TryCurrent()).Tap({540, 960});
            for (int i = 0; i < 10 && !game.IsInGame(); ++i) world.host().StepFrames(1);
            ASSERT_TRUE(game.IsInGame());
        }
        if (c.endScreen) world.At("UI/EndGame").SetActive(true);
        platform::Time::SetTimeScale(c.pausedBefore);
        PressBack(c.hold);
        world.host().StepSeconds(c.hold + 0.1);
        const ExitGameController& dialog = *world.At("ExitDialog").GetComponent<ExitGameController>();
        EXPECT_TRUE(dialog.IsActive);
        EXPECT_EQ(platform::Time::TimeScale(), c.paused);
        EXPECT_EQ(world.CallsOf("openAd", ExitGameController::kExitAdvert), c.hold > 0.5 ? 2u : 1u);
        ASSERT_TRUE(world.Click("ExitDialog/No"));
        EXPECT_FALSE(dialog.IsActive);
        EXPECT_EQ(platform::Time::TimeScale(), c.after);
        platform::Time::SetTimeScale(1);
    }
}

TEST(AppScenes, TheBackKeyOpensTheChannelsOwnDialogOrOursAtMostEveryHalfSecond) {
    {
        SCOPED_TRACE("the channel's dialog");
        GameWorld world(0, [](platform::DeviceProfile& profile) {
            profile.answers.insert_or_assign("isSupportExit", platform::JavaValue::Bool(true));
        });
        PressBack(0);
        world.host().StepFrames(3);
        EXPECT_EQ(world.layer->CallsTo("openExitGame").size(), 1u);
        EXPECT_FALSE(world.At("ExitDialog").GetComponent<ExitGameController>()->IsActive);
    }
    GameWorld world(0);
    // Held for 1.2 s: at the press, then 0.5 s and 1 s later (each reopening waits a frame past the interval).
    PressBack(1.2);
    world.host().StepSeconds(2);
    EXPECT_EQ(world.CallsOf("openAd", ExitGameController::kExitAdvert), 3u);
    EXPECT_EQ(world.At("ExitDialog").GetComponent<platform::Canvas>()->SortingOrder(),
              ExitGameController::kSortingOrder);
    // "Yes" leaves the app through the channel.
    ASSERT_TRUE(world.Click("ExitDialog/Yes"));
    EXPECT_EQ(world.layer->CallsTo("applicationExit").size(), 1u);
    EXPECT_TRUE(world.host().IsQuitting());
}

TEST(AppScenes, TheChannelsSwitchHidesTheLogoWhileTheComponentIsEnabled) {
    struct Case {
        const char* vlogo;
        bool delay;
        bool shownAfterAFrame;
    };
    for (const Case c : {Case{"0", false, false}, Case{"0", true, false}, Case{"1", false, true}, Case{"1", true, true},
                         Case{"", false, true}}) {
        SCOPED_TRACE(std::string("vlogo '") + c.vlogo + "'" + (c.delay ? ", delayed" : ""));
        GameWorld world([&c](platform::DeviceProfile& profile) {
            if (*c.vlogo) profile.customSwitches.insert_or_assign("vlogo", c.vlogo);
        });
        platform::SceneObject& logo = platform::SceneObject::Create("Logo");
        platform::SceneObject& holder = platform::SceneObject::Create("Holder");
        holder.SetActive(false);
        auto& config = holder.AddComponent<VideoLogoConfig>();
        config.logo = platform::Ref<platform::SceneObject>(logo);
        config.delay = c.delay;
        holder.SetActive(true);
        EXPECT_EQ(logo.IsActiveSelf(), std::string(c.vlogo) != "0");
        world.host().StepFrames(2);
        EXPECT_EQ(logo.IsActiveSelf(), c.shownAfterAFrame);
        EXPECT_EQ(config.HasSetInactive(), !c.shownAfterAFrame);
        holder.SetActive(false);
        EXPECT_TRUE(logo.IsActiveSelf()) << "disabling shows the logo again";
        EXPECT_FALSE(config.HasSetInactive());
    }
}
