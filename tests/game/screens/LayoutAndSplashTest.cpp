// The small layout helpers on screens of different shapes, and the splash screen moving on through the build list.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/layout/AnimationBehaviour.h"
#include "game/screens/layout/GridLayoutAutoFixSize.h"
#include "game/screens/layout/ResolutionAdapt.h"
#include "game/screens/splash/OrvaneSplashscreen.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/screens/ScreensSupport.h"
#include "tests/support/FieldOf.h"

using screenstest::GameWorld;

TEST(Layout, ATallScreenLetsTheRowControlItsChildrensWidth) {
    struct Case {
        int width;
        int height;
        bool controls;
    };
    GameWorld world;
    platform::SceneObject& row = platform::SceneObject::Create("Row");
    auto& group = row.AddComponent<platform::HorizontalLayoutGroup>();
    auto& adapt = row.AddComponent<ResolutionAdapt>();
    // The component is handed its group by field name and type before the first frame runs, so
    // renaming the field in ResolutionAdapt means changing the string here as well.
    platform::testing::FieldOf<ResolutionAdapt, platform::Ref<platform::HorizontalLayoutGroup>>(adapt, "layoutGroup") =
        platform::Ref<platform::HorizontalLayoutGroup>(&group);
    // 1080 × 1.2 = 1296: below 1920, above 1200.
    for (const Case c :
         {Case{1080, 1920, true}, Case{1080, 1200, false}, Case{1080, 1296, false}, Case{1080, 1297, true}}) {
        // One row goes through all four shapes, so its flags must switch off again as well as on:
        // true, false, false, true. The last two heights pin the comparison as strict, since 1296
        // is exactly 1.2 times the width and does not count as tall, while 1297 does.
        world.runtime->GetDevice().SetScreenSize(c.width, c.height);
        world.host().StepFrames(1);
        EXPECT_EQ(adapt.ControlsSize(), c.controls) << c.height;
        EXPECT_EQ(group.ChildControlWidth(), c.controls) << c.height;
        EXPECT_EQ(group.ChildForceExpandWidth(), c.controls) << c.height;
    }
}

TEST(Layout, TheGridFillsItsRectangleWithTwoColumns) {
    GameWorld world;
    platform::SceneObject& object = platform::SceneObject::Create("Grid");
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.SetSizeDelta({500, 300});
    auto& grid = object.AddComponent<platform::GridLayoutGroup>();
    grid.SetCellSize({100, 80});
    grid.SetSpacing({20, 10});
    object.AddComponent<GridLayoutAutoFixSize>();
    world.host().StepFrames(1);
    // Two columns share the width left after one gap: (500 - 20) / 2 = 240. The height of 80 is
    // the one set above, because only the width is fitted.
    EXPECT_EQ(grid.CellSize(), glm::vec2(240, 80));
}

TEST(Splash, SkipSceneLoadsTheNextSceneAndTheLastSceneStays) {
    GameWorld world;
    platform::ContentLibrary::Shared()->AddBuildList(world.host().Scenes());
    world.host().Scenes().LoadScene("Splash");
    auto& splash =
        platform::SceneObject::Create("Splash").AddComponent<Orvane::Vorp::SplashScreen::OrvaneSplashscreen>();
    splash.SkipScene();
    world.host().StepFrames(10);
    // Any index from 1 up shows that the first scene of the list was left, without tying the test
    // to the name of the scene that follows or to how far it moves on.
    EXPECT_GE(world.host().Scenes().ActiveScene().BuildIndex(), 1);

    // The build list's last scene, whichever it is.
    int lastIndex = 0;
    while (world.host().Scenes().IsInBuild(lastIndex + 1)) ++lastIndex;
    // The loop above stops at the first index that is not in the build list, so a list of n scenes
    // gives n - 1, and scenes added later need no change here.
    world.host().Scenes().LoadScene(lastIndex);
    // This world was built without a stage, so GameWorld::Load, which otherwise makes this call
    // after loading the scene, has not run.
    Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    world.host().StepFrames(1);
    const std::string lastName = world.host().Scenes().ActiveScene().Name();
    // The capture begins after the scene load and just before the second splash, which ties the
    // expected warning to this skip and not to the first one.
    platform::LogCapture capture;
    auto& last = platform::SceneObject::Create("Splash").AddComponent<Orvane::Vorp::SplashScreen::OrvaneSplashscreen>();
    last.SkipScene();
    world.host().StepFrames(10);
    EXPECT_EQ(world.host().Scenes().ActiveScene().Name(), lastName);
    EXPECT_TRUE(capture.Contains("no scene follows build index " + std::to_string(lastIndex),
                                 platform::LogLevel::Warning));
}

// Each time it is enabled the state plays from the set time (or a random one) at the set speed.
TEST(Layout, TheAnimationStartsItsStateWhereverTheComponentIsEnabled) {
    GameWorld world;
    platform::SceneObject& object = platform::SceneObject::Create("Spinner");
    // The object stays inactive while its fields are filled in, because the component acts on
    // being enabled and would otherwise start with unset values.
    object.SetActive(false);
    auto& animator = object.AddComponent<platform::Animator>();
    animator.SetRuntimeController(platform::AnimatorControllerLibrary::Current().Load("menu"));
    auto& behaviour = object.AddComponent<AnimationBehaviour>();
    // The hash covers the full path, layer name included; "Open" alone would give a different
    // number from the fullPathHash compared below.
    const int open = platform::Animator::StringToHash("Base Layer.Open");
    platform::testing::FieldOf<AnimationBehaviour, int>(behaviour, "_fullPathHash") = open;
    platform::testing::FieldOf<AnimationBehaviour, float>(behaviour, "_startAt") = 0.25f;
    platform::testing::FieldOf<AnimationBehaviour, float>(behaviour, "_speed") = 2;
    for (const bool random : {false, true}) {
        platform::testing::FieldOf<AnimationBehaviour, bool>(behaviour, "_random") = random;
        object.SetActive(true);
        // The state is read without stepping a frame, so the start must take effect during
        // SetActive(true) itself; a frame in between would move the time on from 0.25.
        const platform::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(state.fullPathHash, open);
        // A random start has no value to compare with, so only the range from 0 to 1 is checked
        // for it.
        if (!random) {
            EXPECT_FLOAT_EQ(state.normalizedTime, 0.25f);
        }
        EXPECT_GE(state.normalizedTime, 0.0f);
        EXPECT_LE(state.normalizedTime, 1.0f);
        EXPECT_EQ(animator.Speed(), 2.0f);
        // Switching the object off lets the second pass enable the same component again, which
        // shows that the start is repeated and not done just once.
        object.SetActive(false);
    }
}
