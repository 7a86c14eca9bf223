// The cross-promotion and advert test scene against the loopback backend: what it sets up when it starts, its
// buttons that swap the menu, the square and the banner, and the refresh of every preloaded format.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "marketing/AnalyticsCenter.h"
#include "marketing/CrossPromotionController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "tests/backend/BackendRun.h"
#include "tests/devtools/scenes/services/SceneSupport.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using backendtest::ReceivedRequest;
using backendtest::Reply;

constexpr const char* kPromotions = "/public/cross_promotion/get/promotions";

class VideoPlayerScene : public backendtest::BackendRunFixture {
protected:
    VideoPlayerScene() {
        server.On("POST", Path(kPromotions),
                  [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{"applications":[]}})"); });
        AnalyticsCenter::RegisterProvider(AnalyticsCenter::PROVIDERS::COUNTLY, provider);
        servicescenes::Load(host(), "VideoPlayerTest");
    }

    bool Active(const std::string& path) { return host().Scenes().FindByPath(path, true)->IsActiveInHierarchy(); }
    // Frames until the server has seen `count` promotion requests, within a wall-clock limit: the requests travel
    // on the client's own threads, which a loaded machine can hold up for a while.
    void RunUntilAsked(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (AskedFormats().size() < count && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::vector<std::string> AskedFormats() const {
        std::vector<std::string> formats;
        for (const auto& request : server.Requests()) {
            if (request.path == Path(kPromotions)) formats.push_back(request.Field("format").value_or(""));
        }
        return formats;
    }

    std::shared_ptr<marketingtest::RecordingProvider> provider = std::make_shared<marketingtest::RecordingProvider>();
    platform::LogCapture log;
};

TEST_F(VideoPlayerScene, ItsButtonsSwapTheMenuAndTheSquareAndShowOrHideTheBanner) {
    host().StepSeconds(1);
    ASSERT_FALSE(provider->events.empty()) << "the centre was set up and the event sent";
    EXPECT_EQ(provider->events.front().key, "test");
    EXPECT_FLOAT_EQ(provider->events.front().value, 1);

    servicescenes::Click(host(), "Canvas/Menu/GetSquare");
    EXPECT_FALSE(Active("Canvas/Menu"));
    EXPECT_TRUE(Active("Canvas/CrossPromoSquare"));
    servicescenes::Click(host(), "Canvas/CrossPromoSquare/HideCrossPromoSquare");
    EXPECT_TRUE(Active("Canvas/Menu"));
    EXPECT_FALSE(Active("Canvas/CrossPromoSquare"));

    servicescenes::Click(host(), "Canvas/Menu/ShowHideBanner");
    EXPECT_TRUE(Active("Canvas/CrossPromoBanner"));
    servicescenes::Click(host(), "Canvas/Menu/ShowHideBanner");
    EXPECT_FALSE(Active("Canvas/CrossPromoBanner"));

    servicescenes::Click(host(), "Canvas/Menu/GetInterstitial");
    EXPECT_TRUE(log.Contains("Inter Done : False")) << "the inert facade shows nothing";
    // No video is ready: the refusal goes to the error log and the scene goes on.
    servicescenes::Click(host(), "Canvas/Menu/GetCrossPromoInterstitial");
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 1u);
}

TEST_F(VideoPlayerScene, TheRefreshAsksForEveryPreloadedFormat) {
    servicescenes::Click(host(), "Canvas/Menu/RefreshCrossPromoData");
    RunUntilAsked(2);
    // The requests travel side by side, so the server may see them in either order.
    std::vector<std::string> asked = AskedFormats();
    std::sort(asked.begin(), asked.end());
    std::vector<std::string> expected{CrossPromotionController::AdsTypeOf(CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434),
                                      CrossPromotionController::AdsTypeOf(CROSSPROMOTION_FORMAT::BANNER_728_90)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);
}

}  // namespace
