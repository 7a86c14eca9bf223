/*
 * Drives the scene helpers through a runtime whose screen size and density the tests set, and
 * whose frames pass only when a test runs them. The fixture fills the build list and loads the
 * menu, so a test starts with one loaded scene. Scene loads are followed through their promise, by
 * running frames until it settles. Components that act on activation are added to an inactive
 * object, configured, and then switched on. The expected numbers for camera, drag threshold and
 * device type come from the ratio, density and diagonal of the screen given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/scene/ASceneController.h"
#include "core/scene/AdaptDpiDragThreshold.h"
#include "core/scene/CameraResizer.h"
#include "core/scene/DeviceDetector.h"
#include "core/scene/Disabler.h"
#include "core/scene/GoToSceneComponent.h"
#include "core/scene/SceneField.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Services::DevTools::SceneNavigation::Engine::GoToSceneComponent;
using Orvane::Tools::DeviceDetector;
using Orvane::Tools::Engine::AdaptDpiDragThreshold;
using Orvane::Tools::Engine::ASceneController;
using Orvane::Tools::Engine::CameraResizer;
using Orvane::Tools::Engine::Disabler;
using platform::SceneManager;
using platform::SceneObject;
using DEVICE_TYPE = DeviceDetector::DEVICE_TYPE;

// A run whose build holds a menu (0), a game (1) and an interstitial (2) with two roots.
class SceneHelpersTest : public platform::testing::RuntimeFixture {
protected:
    SceneHelpersTest() {
        SceneManager& scenes = host().Scenes();
        scenes.AddToBuild(0, "Menu", [](platform::Scene& scene) { scene.CreateObject("MenuRoot"); });
        scenes.AddToBuild(1, "Game", [](platform::Scene& scene) { scene.CreateObject("GameRoot"); });
        scenes.AddToBuild(2, "Interstitial", [](platform::Scene& scene) {
            scene.CreateObject("Promo");
            scene.CreateObject("Backdrop");
        });
        // A scene without roots: its load completes but has no object to hand over.
        scenes.AddToBuild(3, "Empty", [](platform::Scene&) {});
        scenes.LoadScene("Menu");
    }
    SceneManager& Scenes() { return host().Scenes(); }
    platform::Device& Device() { return runtime->GetDevice(); }

    // Frames until the promise settles, at most `limit`.
    platform::Ref<SceneObject> AwaitRoot(const platform::Promise<platform::Ref<SceneObject>>& promise,
                                         bool* settled = nullptr, int limit = 30) {
        platform::Ref<SceneObject> root;
        // Kept apart from root because an empty reference is also a valid result, as the load of
        // Empty shows. Testing root alone would take such a load for an unfinished one.
        bool done = false;
        promise.Then([&](const platform::Ref<SceneObject>& value) {
            root = value;
            done = true;
        });
        // Frames stop as soon as the callback has run, so a test goes on in the frame that settled
        // the promise. The limit turns a load that hangs into a failed expectation instead of an
        // endless loop.
        for (int i = 0; i < limit && !done; ++i) host().RunFrame();
        EXPECT_TRUE(done) << "the load did not complete";
        if (settled) *settled = done;
        return root;
    }
};

TEST_F(SceneHelpersTest, ASceneButtonUsesItsObjectsButtonOrAddsOneAndLoadsTheTargetScene) {
    SceneObject& play = SceneObject::Create("Play");
    // This object has its button before the component arrives, the other one has none. The
    // component must reuse the first and add the second, or the button counts below differ from 1.
    auto& own = play.AddComponent<platform::Button>();
    play.AddComponent<GoToSceneComponent>().TargetSceneName = "Game";
    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<GoToSceneComponent>().TargetSceneName = "Game";
    // A frame passes before the buttons are looked at, so set-up that waits for the component's
    // first frame is covered too.
    host().RunFrame();

    EXPECT_EQ(play.GetComponents<platform::Button>().size(), 1u);
    EXPECT_EQ(own.onClick.ListenerCount(), 1u);
    ASSERT_EQ(bare.GetComponents<platform::Button>().size(), 1u);
    ASSERT_TRUE(platform::EventSystem::Click(bare));
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Game");
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u) << "in place of the current scenes";
}

TEST_F(SceneHelpersTest, AnAdditiveLoadResolvesWithTheRootOfThatLoadEvenWhenTheSceneIsLoadedTwice) {
    Scenes().LoadScene("Interstitial", platform::LoadMode::Additive);
    // Taken while the name still matches a single scene. After the second load a lookup by name
    // could no longer tell the two copies apart.
    SceneObject* firstCopy = Scenes().GetSceneByName("Interstitial")->RootObjects().front();

    // The false keeps the loaded scene separate instead of merging it into the active one.
    auto root = AwaitRoot(ASceneController::LoadSceneAsync("Interstitial", glm::vec3(1, 2, 3), false));
    ASSERT_TRUE(root);
    EXPECT_NE(root.Get(), firstCopy);
    // Interstitial has two roots, and the promise hands over the one created first.
    EXPECT_EQ(root->Name(), "Promo");
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(1, 2, 3));
    // The position applies to the new copy alone. A helper that looked the scene up by name could
    // have moved this one.
    EXPECT_EQ(firstCopy->GetTransform().Position(), glm::vec3(0, 0, 0));
    EXPECT_NE(&root->OwningScene(), &firstCopy->OwningScene()) << "not merged";
    // The menu and the two copies of Interstitial.
    EXPECT_EQ(Scenes().LoadedScenes().size(), 3u);
}

TEST_F(SceneHelpersTest, AMergedLoadJoinsTheSceneThatWasActiveAtTheCall) {
    // Held by reference from before the load, so the check below compares the very same scene and
    // not one with an equal name.
    platform::Scene& menu = Scenes().ActiveScene();
    // Called with the name alone, the load merges.
    auto root = AwaitRoot(ASceneController::LoadSceneAsync("Interstitial"));
    ASSERT_TRUE(root);
    EXPECT_EQ(&root->OwningScene(), &menu);
    // The roots have moved over and the scene they came in is no longer counted.
    ASSERT_EQ(Scenes().LoadedScenes().size(), 1u);
    std::vector<std::string> names;
    for (SceneObject* object : menu.RootObjects()) names.push_back(object->Name());
    // The scene's own root stays first, and the merged ones follow in the order they were created.
    EXPECT_EQ(names, (std::vector<std::string>{"MenuRoot", "Promo", "Backdrop"}));

    bool settled = false;
    // An empty reference alone would not show whether the load finished, hence the separate flag.
    EXPECT_FALSE(AwaitRoot(ASceneController::LoadSceneAsync("Empty"), &settled));
    EXPECT_TRUE(settled);
    // Credits is not in the build list. The error is thrown by the call itself, not delivered
    // through the promise.
    EXPECT_THROW(ASceneController::LoadSceneAsync("Credits"), std::invalid_argument);
}

TEST_F(SceneHelpersTest, TheCameraWidensOnScreensNarrowerThanTheReference) {
    // The size grows by the reference ratio divided by the screen ratio, when that is above 1. For
    // 1080x2340 against 9:16 this is 0.5625 / 0.4615 = 1.21875, so 5 becomes about 6.09. A screen
    // of 1536x2048 has the ratio 0.75, wider than 0.5625, and keeps 5.
    struct Case {
        int width;
        int height;
        glm::vec2 ratio;
        float expected;  // the orthographic size, from 5
    };
    const Case cases[] = {
        {1080, 2340, {9, 16}, 5.0f * (9.0f / 16.0f) / (1080.0f / 2340.0f)},  // about 1.22 times
        {1536, 2048, {9, 16}, 5.0f},
        {1080, 2340, {9, 0}, 5.0f},  // no reference height: unchanged
    };
    for (const Case& c : cases) {
        Device().SetScreenSize(c.width, c.height);
        SceneObject& object = SceneObject::Create("Camera");
        // Inactive until Ratio and cam are set, because the resize happens on activation. The size
        // is read right after SetActive(true), with no frame in between.
        object.SetActive(false);
        auto& camera = object.AddComponent<platform::Camera>();
        camera.SetOrthographic(true);
        auto& resizer = object.AddComponent<CameraResizer>();
        resizer.Ratio = c.ratio;
        resizer.cam = camera;
        object.SetActive(true);
        EXPECT_NEAR(camera.OrthographicSize(), c.expected, 1e-4) << c.width << "x" << c.height;
    }
    SceneObject& idle = SceneObject::Create("Idle");
    idle.SetActive(false);
    // Ratio is left at its default here, and the factor equals the one for 9:16. The object stays
    // inactive, so only the calculation is exercised.
    EXPECT_NEAR(idle.AddComponent<CameraResizer>().Factor(1080, 2340), 1.21875f, 1e-5);
}

TEST_F(SceneHelpersTest, ADisablerRemovesItsObjectUnlessShownOnThisPlatform) {
    SceneObject& hidden = SceneObject::Create("IOSOnly");
    hidden.SetActive(false);
    // The flag has to be set before the object becomes active, since the component decides from
    // it.
    hidden.AddComponent<Disabler>().showOnIOS = true;
    hidden.SetActive(true);
    SceneObject& shown = SceneObject::Create("AndroidToo");
    shown.SetActive(false);
    shown.AddComponent<Disabler>().showOnAndroid = true;
    shown.SetActive(true);
    // Removal is checked after a frame. The run counts as Android: the object shown on iOS alone
    // is gone, the one shown on Android stays.
    host().RunFrame();
    EXPECT_EQ(Scenes().FindByName("IOSOnly", true), nullptr);
    EXPECT_NE(Scenes().FindByName("AndroidToo", true), nullptr);
}

TEST_F(SceneHelpersTest, TheDragThresholdFollowsTheDensityAndKeepsItsReferenceWhenTheDensityIsUnknown) {
    struct Case {
        float dpi;
        int pixels;
    };
    // The threshold is 8 pixels at 100 dpi and scales with the density: 420 gives 33.6, rounded to
    // 34. Halves go to the even neighbour, so 106.25 gives 8.5 and then 8, while 118.75 gives 9.5
    // and then 10. A density of zero or below leaves 8.
    const Case cases[] = {{420, 34}, {100, 8}, {250, 20}, {106.25f, 8}, {118.75f, 10}, {0, 8}, {-1, 8}};
    SceneObject& idle = SceneObject::Create("Idle");
    idle.SetActive(false);
    const auto& reference = idle.AddComponent<AdaptDpiDragThreshold>();
    for (const Case& c : cases) EXPECT_EQ(reference.PixelDragFor(c.dpi), c.pixels) << c.dpi;

    for (float dpi : {420.0f, 0.0f}) {
        Device().SetDpi(dpi);
        SceneObject& object = SceneObject::Create("EventSystem");
        // Added ahead of the threshold component, which writes its result into the event system of
        // its own object. The value is read without running a frame.
        auto& events = object.AddComponent<platform::EventSystem>();
        object.AddComponent<AdaptDpiDragThreshold>();
        EXPECT_EQ(events.PixelDragThreshold(), dpi > 0 ? 34 : 8) << dpi;
    }
}

TEST_F(SceneHelpersTest, APhoneIsToldFromATabletByItsDiagonalOnceTheDensityIsKnown) {
    struct Case {
        int width;
        int height;
        float dpi;
        DEVICE_TYPE type;
    };
    // The diagonal in pixels divided by the density gives inches: 1080x2340 has about 2577 pixels,
    // and 2577 / 400 is 6.4. Without a density there are no inches, so the answer is UNKNOWN.
    const Case cases[] = {
        {1080, 2340, 400, DEVICE_TYPE::PHONE},   // about 6.4 inches
        {1600, 2560, 320, DEVICE_TYPE::TABLET},  // about 9.4 inches
        {1600, 2560, 0, DEVICE_TYPE::UNKNOWN},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceDetector::Classify(c.width, c.height, c.dpi), c.type) << c.dpi;

    Device().SetScreenSize(1600, 2560);
    // The unknown density must be asked about first. Once a type has been found it is kept, and
    // this case could no longer be reached.
    Device().SetDpi(0);
    EXPECT_EQ(DeviceDetector::GetDeviceType(), DEVICE_TYPE::UNKNOWN);
    EXPECT_EQ(DeviceDetector::active_device(), DEVICE_TYPE::UNKNOWN) << "an unknown density is not kept";
    Device().SetDpi(320);
    EXPECT_EQ(DeviceDetector::GetAndroidDeviceType(), DEVICE_TYPE::TABLET);
    // At this density the diagonal would be about 1.5 inches, so TABLET can come only from the
    // kept value, not from a new measurement.
    Device().SetDpi(2000);
    EXPECT_EQ(DeviceDetector::GetDeviceTypeWithoutEditor(), DEVICE_TYPE::TABLET) << "kept for the run";
}

TEST(SceneField, ReadsAsTheScenesName) {
    Orvane::Tools::Class::SceneField field{"Game"};
    // The field converts to a string implicitly, so it can be passed where a scene name is
    // expected.
    const std::string name = field;
    EXPECT_EQ(name, "Game");
    // Pins the key under which the name is saved.
    EXPECT_EQ(platform::TypeOf<Orvane::Tools::Class::SceneField>().SaveFields(&field)->ToString(),
              R"({"sceneName":"Game"})");
}

}  // namespace
