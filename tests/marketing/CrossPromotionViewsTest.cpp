/*
 * Checks what the promotion views and the app hub do on screen and to the game's time scale.
 * Prepared lets a manager fill its static table of video views, and the square and interstitial
 * tests then show their picks from it. ShownBehaviour subclasses the image view and counts
 * outcomes instead of drawing, while HubTest feeds GlobalAppManager its own replies and needs no
 * manager. Much of the work ends in a later frame, so tests step frames between an action and its
 * check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marketing/AppLineBehaviour.h"
#include "marketing/CrossPromotionBehaviour.h"
#include "marketing/CrossPromotionInter.h"
#include "marketing/CrossPromotionSquare.h"
#include "marketing/CrossPromotionUIVideoManager.h"
#include "marketing/GlobalAppManager.h"
#include "marketing/SceneCrossPromoInterstitial.h"
#include "platform/content/ContentLibrary.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "tests/backend/MediaRun.h"
#include "tests/marketing/CrossPromotionRun.h"

namespace {

using namespace crosspromotest;

constexpr auto kSquareFormat = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
constexpr auto kInterFormat = CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570;

class CrossPromotionViewsTest : public CrossPromotionRunFixture {
protected:
    // A manager whose pass prepared the square's and the interstitial's videos.
    CrossPromotionManager& Prepared() {
        ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
        ServeList(kInter, {{"beta", {"i1"}, 1, kInter, true, ""}});
        ServeVideo("c1", Video());
        ServeVideo("i1", Video());
        CrossPromotionManager& manager = Manager();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a reference. After a failure here the test goes on with whatever was
        // prepared.
        EXPECT_TRUE(Await(manager.Init({kSquareFormat, kInterFormat}).Then([] { return true; })).value);
        EXPECT_TRUE(FramesUntil([] { return CrossPromotionManager::CrossPromoUIInstances().size() == 2; }));
        return manager;
    }

    // A square with every element, under a content object.
    CrossPromotionSquare& Square() {
        auto& root = platform::SceneObject::Create("Square");
        auto& content = root.CreateChild("Content");
        auto& square = root.AddComponent<CrossPromotionSquare>();
        // Everything but the overlay lies under the content object. The square is returned before
        // Init, so each test decides when it starts.
        square.AllGO = &content;
        square.videoContainer = &content.CreateChild("Video").AddComponent<platform::RawImage>();
        square.gameTitle = &content.CreateChild("Title").AddComponent<platform::Text>();
        square.shadow = &content.CreateChild("Frame").AddComponent<platform::Shadow>();
        square.whiteContainer = &content.CreateChild("White");
        square.adIcon = &content.CreateChild("AdIcon");
        square.orvaneLogoBackground = &content.CreateChild("Logo");
        square.resumeOverlay = &root.CreateChild("Overlay");
        square.resumeOverlay->SetActive(false);
        return square;
    }
};

TEST_F(CrossPromotionViewsTest, AViewIsInertUntilInitAndThenShowsThePreparedVideoOnEveryEnabling) {
    Prepared();
    CrossPromotionSquare& square = Square();
    // Toggling the component fires its enabling before Init has run, which must neither pick a
    // promotion nor start a player.
    square.SetEnabled(false);
    square.SetEnabled(true);
    host().StepFrames(2);
    EXPECT_FALSE(square.PromotedApplication) << "Init never ran";
    // The preparation may have sent the backend other commands, so the loop rules out Play alone
    // rather than expecting an empty record.
    for (const auto& entry : videos->Commands()) EXPECT_NE(entry.command, "Play") << "nothing was shown";

    auto& game = platform::SceneObject::Create("Game").AddComponent<GameProbe>();
    // Stages count from zero, so 2 is the third stage, the one the check on AllGO below speaks of.
    game.stage = 2;
    square.Init();
    ASSERT_TRUE(FramesUntil([&] { return square.PromotedApplication != nullptr; }));
    EXPECT_EQ(square.PromotedApplication->LoadedCrossPromoId, std::string("alpha$") + kSquare + "$c1");
    EXPECT_TRUE(square.videoContainer->IsEnabled());
    EXPECT_EQ(square.gameTitle->GetText(), "App alpha");
    EXPECT_TRUE(square.gameTitle->IsEnabled());
    EXPECT_TRUE(square.shadow->IsEnabled());
    EXPECT_TRUE(square.whiteContainer->IsActiveSelf());
    EXPECT_TRUE(square.adIcon->IsActiveSelf());
    EXPECT_FALSE(square.orvaneLogoBackground->IsActiveSelf());
    EXPECT_EQ(CrossPromotionSquare::Instance(), &square);
    host().StepFrames(2);
    EXPECT_TRUE(square.AllGO->IsActiveSelf()) << "shown from the third stage";
    // The probe records the call without hiding anything, so AllGO can be active above while the
    // name is still noted. Comparing the whole vector also catches a second call.
    EXPECT_EQ(game.hidden, std::vector<std::string>{"Square"}) << "the game hides it for a second, once";

    // Holding the shared pointer lets the player be inspected after the view has been disabled.
    auto video = std::dynamic_pointer_cast<CrossPromotionUIVideoManager>(
        CrossPromotionManager::CrossPromoUIInstances().at(square.CrossPromoId()));
    EXPECT_TRUE(video->Player()->IsPlaying());
    square.SetEnabled(false);
    EXPECT_FALSE(video->Player()->IsPlaying()) << "disabling hides it";
    // Hiding must also detach the texture, not merely stop playback.
    EXPECT_FALSE(video->Player()->TargetTexture());
}

TEST_F(CrossPromotionViewsTest, WithAdvertsOffTheSquareHidesItself) {
    Prepared();
    auto& game = platform::SceneObject::Create("Game").AddComponent<GameProbe>();
    CrossPromotionSquare& square = Square();
    square.Init();
    ASSERT_TRUE(FramesUntil([&] { return square.PromotedApplication != nullptr; }));
    // The square is first seen active with adverts on, so its later inactive state comes from the
    // flag and the new Enable.
    EXPECT_TRUE(square.Object().IsActiveSelf());
    game.noAds = true;
    square.Enable();
    host().StepFrames(1);
    EXPECT_FALSE(square.Object().IsActiveSelf());
}

TEST_F(CrossPromotionViewsTest, AStoreClickPausesUntilResumedOrUntilTheViewGoesAway) {
    Prepared();
    CrossPromotionSquare& square = Square();
    square.Init();
    ASSERT_TRUE(FramesUntil([&] { return square.PromotedApplication != nullptr; }));

    square.GoToStore();
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    EXPECT_TRUE(square.resumeOverlay->IsActiveSelf());
    square.ClickToResume();
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_FALSE(square.resumeOverlay->IsActiveSelf());

    square.GoToStore();
    ASSERT_EQ(platform::Time::TimeScale(), 0);
    // This time ClickToResume is not called: deactivating the object has to restore the scale and
    // hide the overlay by itself. Otherwise the game would stay frozen with no button left to free
    // it.
    square.Object().SetActive(false);
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "a view gone while paused gives the game back";
    EXPECT_FALSE(square.resumeOverlay->IsActiveSelf());

    square.resumeOverlay = {};
    // 0.5 is neither the paused 0 nor the resumed 1, so any write to the scale by ClickToResume
    // would show.
    platform::Time::SetTimeScale(0.5);
    square.ClickToResume();
    EXPECT_EQ(platform::Time::TimeScale(), 0.5) << "without an overlay it only warns";
    // The scale is reached through static calls, so the test puts back 1 rather than leave 0.5
    // behind.
    platform::Time::SetTimeScale(1);
}

TEST_F(CrossPromotionViewsTest, TheInterstitialOpensPausedShowsItsCloseButtonLateAndResolvesTrueWhenClosed) {
    auto& scenes = platform::SceneManager::Current();
    // No manager has prepared anything yet, so the promise rejects with kNotReady and the scene
    // must not be loaded.
    auto notReady = Await(CrossPromotionController::GetInterstitial("menu"));
    EXPECT_EQ(notReady.error, CrossPromotionController::kNotReady);
    EXPECT_FALSE(scenes.GetSceneByName(CrossPromotionController::kInterstitialScene));

    // The build list has to hold the interstitial's scene before GetInterstitial tries to load it
    // by name.
    platform::ContentLibrary::Shared()->AddBuildList(scenes);
    Prepared();
    auto closed = CrossPromotionController::GetInterstitial("menu");
    ASSERT_TRUE(FramesUntil([&] { return scenes.GetSceneByName(CrossPromotionController::kInterstitialScene); }));
    host().StepFrames(1);
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    auto* scene = scenes.FindObjectOfType<SceneCrossPromoInterstitial>();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->InterstitialView()->location, "menu");
    EXPECT_FALSE(scene->CloseButton->IsActiveSelf());
    // The button is still hidden after 1 second and visible after 1 + 2.5 = 3.5 seconds, which
    // places the delay between the two.
    host().StepSeconds(1);
    EXPECT_FALSE(scene->CloseButton->IsActiveSelf());
    host().StepSeconds(2.5);
    EXPECT_TRUE(scene->CloseButton->IsActiveSelf());
    EXPECT_TRUE(scene->InterstitialView()->PromotedApplication) << "the scene starts its view";

    // Calling the handler with an empty event closes the scene without any simulated pointer
    // input.
    scene->CloseButton->GetComponent<platform::Button>()->OnPointerClick({});
    auto outcome = Await(closed);
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    EXPECT_TRUE(*outcome.value);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_FALSE(scenes.GetSceneByName(CrossPromotionController::kInterstitialScene));
}

TEST_F(CrossPromotionViewsTest, AnInterstitialThatCannotBeShownResolvesFalseAndGivesTheGameBack) {
    auto& scenes = platform::SceneManager::Current();
    // Registers a scene under the expected name but without the interstitial's component, so
    // loading succeeds and the search for the controller finds nothing.
    scenes.AddToBuild(40, CrossPromotionController::kInterstitialScene,
                      [](platform::Scene& scene) { scene.CreateObject("NotTheController"); });
    Prepared();
    auto outcome = Await(CrossPromotionController::GetInterstitial("menu"));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    // This failure resolves with false, unlike the not-ready case, which rejects. Callers have to
    // handle both.
    EXPECT_FALSE(*outcome.value);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    // The scene may take a few frames to unload, so its absence is checked after two.
    host().StepFrames(2);
    EXPECT_FALSE(scenes.GetSceneByName(CrossPromotionController::kInterstitialScene));
}

// The older single-image view, as a game would subclass it.
class ShownBehaviour : public CrossPromotionBehaviour {
public:
    int shown = 0;
    int failed = 0;

protected:
    void DisplayAds(const CrossPromotionModelPtr&) override {
        ++shown;
        // Ending the loading state is the subclass's task once it has displayed the pick.
        // FailedPromotion below makes no such call, yet the failure test finds IsLoading false, so
        // the base class clears it there.
        SetLoading(false);
    }
    void FailedPromotion() override { ++failed; }
};

TEST_F(CrossPromotionViewsTest, TheImageViewLoadsItsPickOnceOpensItsLinkAndSizesItsElement) {
    // The element is marked as not a video, and no manager is created: the view sends its own
    // request when it is enabled.
    ServeList("popup", {{"img", {"p1"}, 1, "popup", false, ""}});
    auto& view = platform::SceneObject::Create("Ad").AddComponent<ShownBehaviour>();
    ASSERT_TRUE(FramesUntil([&] { return view.shown == 1; }));
    EXPECT_FALSE(view.IsLoading());
    view.SetEnabled(false);
    view.SetEnabled(true);
    host().StepFrames(2);
    EXPECT_EQ(view.shown, 1) << "only the first enabling loads";

    platform::RecordingUrlOpener opener;
    platform::UrlOpener::SetCurrent(&opener);
    view.OnClickAds();
    // The opener is a local object, so it is removed before the first ASSERT. An early return
    // would otherwise leave the current opener pointing at a destroyed one.
    platform::UrlOpener::SetCurrent(nullptr);
    ASSERT_EQ(opener.Opened().size(), 1u);
    // rfind with position 0 tests for a prefix; the id after the equals sign is left open.
    EXPECT_EQ(opener.Opened()[0].rfind("https://track.example/click/img?advertising_id=", 0), 0u);

    platform::Device::Current().SetScreenSize(1080, 1920);
    struct Case {
        int width, height;
        float expectedWidth, expectedHeight;
    };
    // On a screen 1080 wide the element takes 80 percent, 1080 * 0.8 = 864, and its height keeps
    // the format's ratio: 864 * 434 / 404 = 928.16. A zero side gives no usable ratio, so the size
    // stays at 10 by 20.
    const Case cases[] = {{404, 434, 864.0f, 928.16f}, {0, 434, 10.0f, 20.0f}, {404, 0, 10.0f, 20.0f}};
    for (const Case& c : cases) {
        view.Promotion()->FormatConfig->Width = c.width;
        view.Promotion()->FormatConfig->Height = c.height;
        // Each case gets a new rectangle, so an unchanged 10 by 20 cannot be left over from the
        // case before.
        auto& rect = platform::SceneObject::Create("Rect").AddComponent<platform::RectTransform>();
        rect.SetSizeDelta({10.0f, 20.0f});
        view.ResizeElement(rect);
        EXPECT_NEAR(rect.SizeDelta().x, c.expectedWidth, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(rect.SizeDelta().y, c.expectedHeight, 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(CrossPromotionViewsTest, AnImageViewWhoseLoadFailsSaysSo) {
    server.On("POST", Route(), [](const ReceivedRequest&) { return Reply(500, "{}"); });
    auto& view = platform::SceneObject::Create("Ad").AddComponent<ShownBehaviour>();
    ASSERT_TRUE(FramesUntil([&] { return view.failed == 1; }));
    EXPECT_FALSE(view.IsLoading());
    EXPECT_EQ(view.shown, 0);
}

class HubTest : public CrossPromotionRunFixture {
protected:
    void ServeHub(int status, const std::string& body) {
        // The copies made by [=] matter, because the handler runs after ServeHub has returned and
        // body may have been a temporary.
        server.On("POST", Path(GlobalAppManager::kRoute), [=](const ReceivedRequest&) { return Reply(status, body); });
    }
    static std::string Hub(const std::string& slug, bool withLinks = true) {
        // Without links the config becomes an empty object, still valid JSON, which the hub test
        // uses for an app that must be dropped.
        return R"({"name":"Hub )" + slug + R"(","slug":")" + slug + R"(","icon_url":"https://cdn.example/)" + slug +
               R"(.png","cross_promotion_config":{)" +
               (withLinks ? R"("links":{"web":"https://hub.example/)" + slug + R"("})" : std::string()) + "}}";
    }
};

TEST_F(HubTest, TheHubListsTheAppsItIsSentWithTheRunningAppApart) {
    // Of the four elements only "other" reaches the list: the running app is kept apart, one has
    // no links and one has no name.
    ServeHub(200, ListReply({Hub(kSlug), Hub("other"), Hub("nolinks", false), R"({"slug":"noname"})"}));
    auto others = Await(GlobalAppManager::GetOtherApps());
    ASSERT_TRUE(others.value) << others.error.value_or("");
    ASSERT_EQ(others.value->size(), 1u);
    EXPECT_EQ(others.value->at(0)->Slug, "other");
    auto self = Await(GlobalAppManager::GetThisApp());
    ASSERT_TRUE(self.value && *self.value);
    EXPECT_EQ((*self.value)->Slug, kSlug);
    EXPECT_EQ(RequestsTo(Path(GlobalAppManager::kRoute)), 1u) << "later requests answer from memory";
    EXPECT_EQ(server.Requests().back().Field("prefix"), "Tavrin");
}

TEST_F(HubTest, AFailedHubRequestRejects) {
    // The HTTP status is 200, and the failure lies in the body's status 0. The error's message
    // becomes the text of the rejection.
    ServeHub(200, R"({"status":0,"errors":[{"code":-1,"message":"down"}]})");
    auto others = Await(GlobalAppManager::GetOtherApps());
    EXPECT_EQ(others.error, "down");
    // A failed request must leave no list behind that later calls could take for an answer.
    EXPECT_FALSE(GlobalAppManager::apps());
}

TEST_F(HubTest, AnAppLineShowsItsIconAndASecondInitReplacesItsClick) {
    std::filesystem::create_directories(readOnly / "medias/cdn.example");
    // The icon sits under a folder named after its host, in a JSON file named after the image, so
    // the line finds it without any route on the server.
    backendtest::WriteFile(
        readOnly / "medias/cdn.example/other.json",
        R"([{"suffix":"","image64":")" + platform::Base64::Encode(backendtest::SmallPng()) + R"("}])");
    auto model = std::make_shared<CrossPromotionModel>();
    ASSERT_TRUE(model->InitWithCheck(Orvane::Libs::JSON::JSONNode::Parse(Hub("other"))->AsObject(), false));
    auto& object = platform::SceneObject::Create("Line");
    auto& line = object.AddComponent<AppLineBehaviour>();
    line.Icon = &object.AddComponent<platform::Image>();
    line.button = &object.AddComponent<platform::Button>();
    line.Init(model);
    // The second Init is the point of the test: if it added a click handler instead of replacing
    // the first, one click would open two pages.
    line.Init(model);
    ASSERT_TRUE(FramesUntil([&] { return line.Icon->GetSprite() != nullptr; }));
    host().StepFrames(1);

    platform::RecordingUrlOpener opener;
    platform::UrlOpener::SetCurrent(&opener);
    line.button->OnPointerClick({});
    platform::UrlOpener::SetCurrent(nullptr);
    ASSERT_EQ(opener.Opened().size(), 1u) << "one click, one store page";
    EXPECT_EQ(opener.Opened()[0].rfind("https://hub.example/other?", 0), 0u);
}

}  // namespace
