/*
 * Takes the cross-promotion through two runs in a single test: the first downloads two videos and
 * shows them in a square and an interstitial, the second starts without a network. The steps build
 * on one another, because the second run can use only what the first left in the data folder.
 * Square assembles a view with the few elements this path needs, and PlayedUrl reads the address a
 * prepared player was given, which tells a kept file from a remote one.
 */
#include <gtest/gtest.h>

#include <string>

#include "marketing/CrossPromotionController.h"
#include "marketing/CrossPromotionSquare.h"
#include "marketing/CrossPromotionUIVideoManager.h"
#include "marketing/SceneCrossPromoInterstitial.h"
#include "platform/content/ContentLibrary.h"
#include "platform/device/Device.h"
#include "platform/device/StorePageOpener.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "tests/marketing/CrossPromotionRun.h"

namespace {

using namespace crosspromotest;

constexpr auto kSquareFormat = CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434;
constexpr auto kInterFormat = CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570;

class CrossPromotionScenario : public CrossPromotionRunFixture {
protected:
    CrossPromotionSquare& Square() {
        auto& root = platform::SceneObject::Create("Square");
        auto& square = root.AddComponent<CrossPromotionSquare>();
        square.AllGO = &root.CreateChild("Content");
        square.videoContainer = &square.AllGO->CreateChild("Video").AddComponent<platform::RawImage>();
        // The overlay hangs beside the content, not inside it, so hiding the content does not take
        // the overlay with it.
        square.resumeOverlay = &root.CreateChild("Overlay");
        square.resumeOverlay->SetActive(false);
        return square;
    }
    platform::testing::ClosedPort closedPort;

    std::string PlayedUrl(const std::string& id) const {
        // An unknown id makes at() throw and fails the test; a view of another type or without a
        // player gives an empty string, which matches no path.
        auto video = std::dynamic_pointer_cast<CrossPromotionUIVideoManager>(
            CrossPromotionManager::CrossPromoUIInstances().at(id));
        return video && video->Player() ? video->Player()->url : std::string();
    }
};

TEST_F(CrossPromotionScenario, VideosDownloadedOnceShowPauseAndPlayAgainFromDiskOffline) {
    // An id joins slug, format and creative id with dollar signs: alpha$video_square_404_434$c1.
    // The kept file's name is the same id plus .mp4.
    const std::string squareId = std::string("alpha$") + kSquare + "$c1";
    const std::string interId = std::string("beta$") + kInter + "$i1";
    ServeList(kSquare, {{"alpha", {"c1"}, 1, kSquare, true, ""}});
    ServeList(kInter, {{"beta", {"i1"}, 1, kInter, true, ""}});
    ServeVideo("c1", Video("square"));
    ServeVideo("i1", Video("inter"));
    platform::ContentLibrary::Shared()->AddBuildList(platform::SceneManager::Current());

    // A loading pass on a fresh data folder downloads both videos.
    CrossPromotionManager& manager = Manager();
    // Init's promise carries no value, so Then supplies true for Await to return; a rejection
    // leaves value empty.
    ASSERT_TRUE(Await(manager.Init({kSquareFormat, kInterFormat}).Then([] { return true; })).value);
    ASSERT_TRUE(FramesUntil([] { return CrossPromotionManager::CrossPromoIdsPerFormats().size() == 2; }));
    EXPECT_EQ(RequestsTo("/videos/c1.mp4"), 1u);
    EXPECT_EQ(RequestsTo("/videos/i1.mp4"), 1u);

    // The square shows its promotion on enable; a store click pauses the game until the resume button.
    CrossPromotionSquare& square = Square();
    square.Init();
    ASSERT_TRUE(FramesUntil([&] { return square.PromotedApplication != nullptr; }));
    EXPECT_EQ(square.CrossPromoId(), squareId);
    square.GoToStore();
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    EXPECT_EQ(platform::StorePageOpener::Current().Opened().back(), "com.example.alpha");
    square.ClickToResume();
    EXPECT_EQ(platform::Time::TimeScale(), 1);

    // The interstitial opens, shows its close button after its delay of real time and resolves true once closed.
    auto closed = CrossPromotionController::GetInterstitial("menu");
    SceneCrossPromoInterstitial* scene = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        scene = platform::SceneManager::Current().FindObjectOfType<SceneCrossPromoInterstitial>();
        return scene != nullptr;
    }));
    // Game time stands still while the interstitial is open, so a delay counted in scaled time
    // would never end.
    host().StepSeconds(3.2);
    ASSERT_TRUE(scene->CloseButton->IsActiveSelf());
    scene->CloseButton->GetComponent<platform::Button>()->OnPointerClick({});
    auto outcome = Await(closed);
    ASSERT_TRUE(outcome.value && *outcome.value) << outcome.error.value_or("");
    EXPECT_EQ(platform::Time::TimeScale(), 1);

    // The next run: no server, no network. The cached lists and the kept videos play.
    Restart();
    PointHostsAt("127.0.0.1:" + std::to_string(closedPort.Port()), "127.0.0.1:" + std::to_string(closedPort.Port()));
    platform::Device::Current().SetReachability(platform::NetworkReachability::NotReachable);
    // The cached lists still hold video addresses on the loopback server, which keeps running. A
    // second download would therefore raise this count even though the backend hosts now point
    // elsewhere.
    const size_t requests = server.RequestCount();
    CrossPromotionManager& next = Manager();
    ASSERT_TRUE(Await(next.Init({kSquareFormat, kInterFormat}).Then([] { return true; })).value);
    ASSERT_TRUE(FramesUntil([] { return CrossPromotionManager::CrossPromoIdsPerFormats().size() == 2; }));
    EXPECT_EQ(server.RequestCount(), requests) << "nothing reached the server";
    // The player's address is a path in the data folder, which shows that the kept file is used.
    EXPECT_EQ(PlayedUrl(squareId), (folder.Path() / "CrossPromoMedias" / (squareId + ".mp4")).string());
    EXPECT_EQ(PlayedUrl(interId), (folder.Path() / "CrossPromoMedias" / (interId + ".mp4")).string());
    CrossPromotionSquare& again = Square();
    again.Init();
    ASSERT_TRUE(FramesUntil([&] { return again.PromotedApplication != nullptr; }));
    EXPECT_EQ(again.CrossPromoId(), squareId);
}

}  // namespace
