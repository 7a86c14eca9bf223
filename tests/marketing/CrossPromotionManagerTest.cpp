/*
 * Runs CrossPromotionManager against a loopback server and a scripted video backend. A pass
 * started by Init picks an app for each format, stores its video in the media folder and registers
 * a prepared player under the id slug$format$creative. Registration can come some frames after the
 * pass has resolved, so the tests step frames until the id appears. The registered instances, the
 * ids per format and the current creatives are static on the manager, and tests read or change
 * them directly. Lists and promises are cached, so a test that serves new data to the same manager
 * must clear both first.
 */
#include "marketing/CrossPromotionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "marketing/CrossPromotionUIVideoManager.h"
#include "platform/device/Device.h"
#include "platform/device/StorePageOpener.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "tests/marketing/CrossPromotionRun.h"

namespace {

using namespace crosspromotest;

constexpr auto kSquareFormat = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
constexpr auto kInterFormat = CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570;

class CrossPromotionManagerTest : public CrossPromotionRunFixture {
protected:
    // Turns Init's promise into one with a value, so that the outcome holds true on success and an
    // error on rejection.
    webtest::Outcome<bool> Pass(CrossPromotionManager& manager, std::vector<CROSSPROMOTION_FORMAT> formats) {
        return Await(manager.Init(formats).Then([] { return true; }));
    }
    // The folder need not exist before the first download; a missing one counts as empty, so tests
    // can call this at any point.
    std::vector<std::string> Videos() const {
        if (!runtime->Data().IsDirectory(CrossPromotionManager::kFolder)) return {};
        return runtime->Data().List(CrossPromotionManager::kFolder);
    }
    // Drops the cached square and interstitial lists for android, so the next pass asks the server
    // again. The popup list is not touched.
    static void ForgetLists() {
        for (const char* format : {kSquare, kInter}) {
            Orvane::Services::DevTools::Cache::DataCache::DeleteKey(std::string("CROSS_PROMOTION_APPS_") + format +
                                                                    "_android");
        }
    }
    bool Registered(const std::string& id) const { return CrossPromotionManager::CrossPromoUIInstances().count(id); }
    // Puts a file in place without a download, as an earlier run could have left it. The name is
    // taken whole, extension included, because one test also needs names that must not be accepted
    // as videos.
    void WriteVideo(const std::string& name) {
        runtime->Data().CreateDirectories(CrossPromotionManager::kFolder);
        runtime->Data().WriteText(std::string(CrossPromotionManager::kFolder) + "/" + name, "kept video");
    }
};

TEST_F(CrossPromotionManagerTest, APassDownloadsEachFormatsVideoAndPreparesAPlayerForIt) {
    ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
    ServeList(kInter, {{"beta", {"i1"}, 1, kInter, true, ""}});
    ServeVideo("c1", Video("square bytes"));
    ServeVideo("i1", Video("inter bytes"));
    CrossPromotionManager& manager = Manager();
    // A frame gives the new manager the chance to start work by itself; the check below shows that
    // it does not.
    host().StepFrames(1);
    EXPECT_FALSE(manager.InitIap()) << "creation starts no pass";

    ASSERT_TRUE(Pass(manager, {kSquareFormat, kInterFormat}).value);
    EXPECT_TRUE(manager.InitIap());
    const std::string squareId = std::string("alpha$") + kSquare + "$c1";
    const std::string interId = std::string("beta$") + kInter + "$i1";
    // The pass can resolve before the players are prepared, so reading the registry at once could
    // miss them.
    ASSERT_TRUE(FramesUntil([&] { return Registered(squareId) && Registered(interId); }));
    EXPECT_EQ(runtime->Data().ReadText(std::string("CrossPromoMedias/") + squareId + ".mp4"), "square bytes");
    EXPECT_EQ(Videos().size(), 2u);
    EXPECT_EQ(CrossPromotionManager::CrossPromoIdsPerFormats()[kSquare], std::vector<std::string>{squareId});

    auto video = std::dynamic_pointer_cast<CrossPromotionUIVideoManager>(
        CrossPromotionManager::CrossPromoUIInstances().at(squareId));
    ASSERT_TRUE(video && video->Player());
    EXPECT_TRUE(video->Player()->isLooping);
    EXPECT_TRUE(video->Player()->GetDirectAudioMute(0));
    EXPECT_EQ(video->Player()->aspectRatio, platform::VideoAspectRatio::Stretch);
    // The whole command list is compared, so a second Prepare or an early Play would fail. The
    // player ends paused at frame 0.
    EXPECT_EQ(videos->CommandsFor(video->Player()->url),
              (std::vector<std::string>{"Stop", "Prepare", "Pause", "Frame 0"}));

    // A second pass finds the file and the registration: nothing is fetched or prepared again.
    const size_t fetches = RequestsTo("/videos/c1.mp4");
    ASSERT_TRUE(Pass(manager, {kSquareFormat}).value);
    host().StepFrames(3);
    EXPECT_EQ(RequestsTo("/videos/c1.mp4"), fetches);
    // The second pass meets an id that is already listed and must not add it again.
    EXPECT_EQ(CrossPromotionManager::CrossPromoIdsPerFormats()[kSquare].size(), 1u);
}

TEST_F(CrossPromotionManagerTest, AFailedDownloadLeavesNoFileAndFallsBackToACompleteLocalVideo) {
    // With weights 1 and 0 the pick is always alpha, so kept can be reached only through the
    // fallback to a local file.
    ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}, {"kept", {"c7"}, 0, kSquare, true, ""}});
    // The reply begins as a good one and breaks off, which tests a download that fails partway and
    // not one refused by its status.
    LoopbackReply broken = Video(std::string(40000, 'x'));
    broken.cutShort = true;
    ServeVideo("c1", broken);
    // A half-written temporary file and a file of another format are not candidates.
    WriteVideo(std::string(".alpha$") + kSquare + "$c1.mp4.tmp-1-1");
    WriteVideo(std::string("kept$") + kInter + "$c7.mp4");
    // This is the one acceptable file: a complete .mp4 name whose middle part is the square
    // format.
    WriteVideo(std::string("kept$") + kSquare + "$c7.mp4");
    CrossPromotionManager& manager = Manager();

    ASSERT_TRUE(Pass(manager, {kSquareFormat}).value);
    const std::string keptId = std::string("kept$") + kSquare + "$c7";
    ASSERT_TRUE(FramesUntil([&] { return Registered(keptId); }));
    EXPECT_FALSE(runtime->Data().Exists(std::string("CrossPromoMedias/alpha$") + kSquare + "$c1.mp4"));
    // The fallback also moves the current creative from the picked c1 to c7, so later lookups name
    // the video that was really prepared.
    EXPECT_EQ(CrossPromotionManager::CrossPromoCurrentCreativesIdBeforeInit()[kSquare], "c7");
    auto video = std::dynamic_pointer_cast<CrossPromotionUIVideoManager>(
        CrossPromotionManager::CrossPromoUIInstances().at(keptId));
    EXPECT_EQ(video->Player()->url, (folder.Path() / "CrossPromoMedias" / (keptId + ".mp4")).string());
}

TEST_F(CrossPromotionManagerTest, WithoutALocalVideoAFailedDownloadStreamsOnlyWhenTheNetworkIsReachable) {
    // The unreachable round comes first, before the other round registers the same id; the check
    // for a missing registration relies on that.
    for (const auto reachability :
         {platform::NetworkReachability::NotReachable, platform::NetworkReachability::ReachableViaLocalAreaNetwork}) {
        SCOPED_TRACE(platform::ReachabilityName(reachability));
        platform::Device::Current().SetReachability(reachability);
        LoopbackReply missing;
        missing.status = 404;
        ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
        ServeVideo("c1", missing);
        CrossPromotionManager& manager = Manager();
        ASSERT_TRUE(Pass(manager, {kSquareFormat}).value);
        const std::string id = std::string("alpha$") + kSquare + "$c1";
        const bool streams = reachability != platform::NetworkReachability::NotReachable;
        // The result of the wait is ignored because the next line judges both rounds. When nothing
        // should be registered the wait runs its full 500 ms; when streaming is expected it may
        // take up to 5 seconds but ends as soon as the id appears.
        FramesUntil([&] { return Registered(id); }, std::chrono::milliseconds(streams ? 5000 : 500));
        EXPECT_EQ(Registered(id), streams);
        if (streams) {
            auto video = std::dynamic_pointer_cast<CrossPromotionUIVideoManager>(
                CrossPromotionManager::CrossPromoUIInstances().at(id));
            // The player gets the server's address and not a file path, which is what tells
            // streaming from a stored video.
            EXPECT_EQ(video->Player()->url, server.Url("/videos/c1.mp4"));
        }
        // Holds in both rounds: the failed download leaves nothing behind, and streaming does not
        // store the video either.
        EXPECT_TRUE(Videos().empty());
        // The next round creates its own manager without stepping a frame in between. If this one
        // were still there, the new one would count as the second and destroy its own object.
        manager.Object().DestroyImmediate();
    }
}

TEST_F(CrossPromotionManagerTest, NamesThatCouldLeaveTheFolderAndAppsWithoutMediaAreSkipped) {
    struct Case {
        const char* name;
        AppSpec app;
    };
    // Each app has one fault and is otherwise usable. The backslash is escaped twice: the literal
    // holds c\\1, which JSON text reads as c\1.
    const Case cases[] = {
        {"a slug with ..", {"..", {"c1"}, 1, kSquare, true, ""}},
        {"a slug with /", {"a/b", {"c1"}, 1, kSquare, true, ""}},
        {"a creative id with \\", {"alpha", {"c\\\\1"}, 1, kSquare, true, ""}},
        {"a creative id with $", {"alpha", {"c$1"}, 1, kSquare, true, ""}},
        {"no creatives", {"alpha", {}, 1, kSquare, true, ""}},
        {"a long slug", {std::string(129, 's'), {"c1"}, 1, kSquare, true, ""}},
    };
    CrossPromotionManager& manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeList(kSquare, {c.app});
        ServeList(kInter, {{"beta", {"i1"}, 1, kInter, true, ""}});
        ServeVideo("i1", Video());
        // The same manager serves all the cases. Without clearing both the promises and the lists,
        // a later case could be answered with the data of an earlier one and its faulty app would
        // never be tried.
        manager.CachedPromises.clear();
        ForgetLists();
        auto pass = Pass(manager, {kSquareFormat, kInterFormat});
        ASSERT_TRUE(pass.value) << pass.error.value_or("") << ": the other format goes on";
        // Leaves time for a late write, so that the check of the folder does not pass merely
        // because it came too early.
        host().StepFrames(5);
        // The interstitial video is expected to be there, so the check looks for the square
        // format's name instead of an empty folder.
        for (const std::string& name : Videos()) EXPECT_EQ(name.find(kSquare), std::string::npos) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / (std::string("$") + kSquare + "$c1.mp4")));
    EXPECT_TRUE(CrossPromotionManager::CrossPromoIdsPerFormats()[kSquare].empty());

    // A true result means the part is refused. The $ is refused because it separates the parts of
    // an id: a slug a$b would make four parts out of three. Two dots are refused even inside a
    // name, while the single dot in slug-1.2_x is accepted.
    for (const char* refused : {"", "a..b", "a/b", "a\\b", "a$b", "a\nb"}) {
        EXPECT_TRUE(CrossPromotionManager::FileNamePartRefusal(refused)) << refused;
    }
    EXPECT_FALSE(CrossPromotionManager::FileNamePartRefusal("slug-1.2_x"));
}

TEST_F(CrossPromotionManagerTest, OverlappingPassesPrepareEachIdOnce) {
    ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
    ServeVideo("c1", Video());
    // The script is keyed by the full path of the stored file, so it has to be set before a pass
    // can prepare that file.
    videos->Script((folder.Path() / "CrossPromoMedias" / (std::string("alpha$") + kSquare + "$c1.mp4")).string(),
                   platform::ScriptedVideoBackend::At(5));
    CrossPromotionManager& manager = Manager();
    auto first = manager.Init(kSquareFormat);
    // Started before the first pass is awaited, so both are under way for the same format and the
    // same id.
    auto second = manager.Init(kSquareFormat);
    ASSERT_TRUE(Await(second.Then([] { return true; })).value);
    ASSERT_TRUE(Await(first.Then([] { return true; })).value);
    const std::string id = std::string("alpha$") + kSquare + "$c1";
    ASSERT_TRUE(FramesUntil([&] { return Registered(id); }));
    // The extra frames let a duplicate preparation that finishes late show itself before the
    // counts are taken.
    host().StepFrames(10);
    EXPECT_EQ(CrossPromotionManager::CrossPromoIdsPerFormats()[kSquare], std::vector<std::string>{id});
    // Counts the components themselves, because the id list could be right while a second player
    // was left on the object.
    const auto players = manager.Object().GetComponents<platform::VideoPlayer>();
    EXPECT_EQ(players.size(), 1u);
}

TEST_F(CrossPromotionManagerTest, ShowingRejectsBeforeAPassAndResolvesWithThePickAfterIt) {
    ServeList("popup", {{"img", {"p1"}, 1, "popup", false, ""}});
    CrossPromotionManager& manager = Manager();
    // No pass has run yet, so there is nothing to show. The call rejects at this point but also
    // starts the pass that the next show depends on.
    auto first = Await(manager.CheckAndShowCrossPromo(CROSSPROMOTION_FORMAT::POPUP, "menu"));
    EXPECT_EQ(first.error, CrossPromotionManager::kNoPromotions);
    ASSERT_TRUE(FramesUntil([&] { return manager.InitIap(); })) << "the refused show started a pass";

    auto shown = Await(manager.CheckAndShowCrossPromo(CROSSPROMOTION_FORMAT::POPUP, "menu"));
    ASSERT_TRUE(shown.value) << shown.error.value_or("");
    EXPECT_EQ((*shown.value)->Slug, "img");
    // The shown model carries the id of what was loaded, built as slug, format and creative. For a
    // popup this works without any video being served.
    EXPECT_EQ((*shown.value)->LoadedCrossPromoId, "img$popup$p1");

    // Another pass picks the same app again: the registered manager stays and the pass succeeds.
    auto again = Await(manager.Init(CROSSPROMOTION_FORMAT::POPUP).Then([] { return true; }));
    EXPECT_TRUE(again.value) << again.error.value_or("");
}

TEST_F(CrossPromotionManagerTest, AVideoNotPreparedFallsBackToAPreparedOneEvenWhenItsPassFails) {
    ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
    ServeVideo("c1", Video());
    CrossPromotionManager& manager = Manager();
    ASSERT_TRUE(Pass(manager, {kSquareFormat}).value);
    const std::string prepared = std::string("alpha$") + kSquare + "$c1";
    ASSERT_TRUE(FramesUntil([&] { return Registered(prepared); }));

    // The current pick now names a creative that was never prepared, and the next pass fails.
    CrossPromotionManager::CrossPromoCurrentCreativesIdBeforeInit()[kSquare] = "c2";
    // Asked about a given model, readiness means that this model's current creative is prepared,
    // and c2 is not. Asked with no model, as below, any prepared instance of the format is enough.
    EXPECT_FALSE(manager.IsCrossPromoReady(kSquareFormat,
                                           CrossPromotionManager::GetCurrentCrossPromoModelBeforeInit(kSquareFormat)));
    EXPECT_TRUE(manager.IsCrossPromoReady(kSquareFormat, nullptr)) << "a prepared fallback counts";
    // Both caches go and the route now answers 500, so the pass started by the show really fails.
    // With either cache kept it could succeed on old data, and the fallback after a failure would
    // not be tested.
    manager.CachedPromises.clear();
    ForgetLists();
    server.On("POST", Route(), [](const ReceivedRequest&) { return Reply(500, "{}"); });
    auto shown = Await(manager.CheckAndShowCrossPromo(kSquareFormat, "menu"));
    ASSERT_TRUE(shown.value) << shown.error.value_or("");
    // The id still ends in c1 although the current creative says c2: the result names what is
    // shown, not what was picked.
    EXPECT_EQ((*shown.value)->LoadedCrossPromoId, prepared);
}

TEST_F(CrossPromotionManagerTest, AStoreClickPausesSendsTheTrackedClickAndOpensTheStorePage) {
    ServeList("popup", {{"img", {"p1"}, 1, "popup", false, ""}});
    server.On("GET", "/click", [](const ReceivedRequest&) { return Reply(200, "{}"); });
    CrossPromotionManager& manager = Manager();
    ASSERT_TRUE(Pass(manager, {CROSSPROMOTION_FORMAT::POPUP}).value);
    auto model = CrossPromotionManager::GetCurrentCrossPromoModelBeforeInit(CROSSPROMOTION_FORMAT::POPUP);
    // A universal link is taken before the other kinds, so this sends the tracked click to the
    // test's server whatever links the app was served with.
    model->ClickTrackingLinks->links.insert_or_assign("universal", server.Url("/click"));
    auto& overlay = platform::SceneObject::Create("Overlay");
    // Starts hidden, so that finding it active later can be put down to the click.
    overlay.SetActive(false);
    // The opener is shared, and pages recorded earlier would break the exact comparison below.
    platform::StorePageOpener::Current().Clear();

    manager.ClickGoToStore(model, "img$popup$p1", platform::Ref<platform::SceneObject>(&overlay));
    EXPECT_TRUE(overlay.IsActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    // Checked without stepping a frame: the store page opens during the call and does not wait for
    // the tracking request, which arrives in later frames.
    EXPECT_EQ(platform::StorePageOpener::Current().Opened(), std::vector<std::string>{"com.example.img"});
    ASSERT_TRUE(FramesUntil([&] { return RequestsTo("/click") == 1; }));
    const std::string target = server.Requests().back().target;
    // The id of the click becomes the site id, with the app in place of the slug: skyrun$popup$p1,
    // where each $ is escaped as %24.
    EXPECT_NE(target.find("site_id=skyrun%24popup%24p1"), std::string::npos) << target;
    // The click left the shared time scale at 0; this lets time run again for whatever follows.
    platform::Time::SetTimeScale(1);
}

TEST_F(CrossPromotionManagerTest, ASecondManagerDestroysItsOwnObjectAndAdvertsOffEndThePassAtOnce) {
    CrossPromotionManager& first = Manager();
    // The returned reference is dropped on purpose, since this manager removes its own object and
    // must not be used afterwards.
    Manager();
    host().StepFrames(1);
    EXPECT_EQ(CrossPromotionManager::Instance(), &first);
    EXPECT_EQ(platform::SceneManager::Current().FindObjectsOfType<CrossPromotionManager>().size(), 1u);

    auto& game = platform::SceneObject::Create("Game").AddComponent<GameProbe>();
    game.noAds = true;
    auto pass = first.Init(kSquareFormat);
    // Tested without awaiting, since with adverts off the pass has to be resolved already when
    // Init returns. InitIap still turns true, so it means that a pass has ended and not that
    // something was loaded.
    EXPECT_TRUE(pass.IsResolved());
    EXPECT_TRUE(first.InitIap());
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
