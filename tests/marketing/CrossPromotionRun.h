/*
 * Gives the cross-promotion tests a server to ask and frames to run. ServeList turns AppSpec
 * values into JSON, keeps the text per format in lists and answers POST requests from that map,
 * while ServeVideo adds one GET route per creative. Manager creates the component under test, and
 * FramesUntil drives frames and HTTP until a condition holds. Serve lists and videos before
 * calling the manager's Init, since the handlers must exist when the requests arrive.
 */
#pragma once
// The cross-promotion's runs: the backend run against the loopback HTTPS server (which also serves the creatives),
// the video double, the staff-free analytics, and builders of promoted-app elements and their lists.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/DataLoader.h"
#include "marketing/CrossPromotionGame.h"
#include "marketing/CrossPromotionManager.h"
#include "platform/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/ScriptedVideoBackend.h"
#include "tests/backend/BackendRun.h"

namespace crosspromotest {

using backendtest::Reply;
using platform::testing::LoopbackReply;
using platform::testing::ReceivedRequest;

inline constexpr const char* kSquare = "video_square_404_434";
inline constexpr const char* kInter = "video_interstitial_320_570";

// Tests fill this positionally, as in {"alpha", {"c1"}, 1, kSquare, true, ""}, so the order of the
// fields matters.
struct AppSpec {
    std::string slug;
    std::vector<std::string> creatives;  // creative ids
    int64_t weight = 1;
    std::string format = kSquare;
    bool isVideo = true;
    // Left empty, it is set by ServeList to the server's /videos address, where ServeVideo
    // registers its routes.
    std::string urlBase;  // creatives at urlBase + "/" + id + ".mp4"
};

// One element of the "applications" array.
inline std::string AppJSON(const AppSpec& app) {
    std::string creatives;
    for (const std::string& id : app.creatives) {
        if (!creatives.empty()) creatives += ",";
        // Values are joined without JSON escaping, so ids, slugs and addresses must hold no quote
        // or backslash.
        creatives += R"({"creative_id":")" + id + R"(","url":")" + app.urlBase + "/" + id + R"(.mp4"})";
    }
    return R"({"name":"App )" + app.slug + R"(","slug":")" + app.slug + R"(","icon_url":"https://cdn.example/)" +
           app.slug + R"(.png","androidAppId":"com.example.)" + app.slug + R"(","weight":)" +
           std::to_string(app.weight) +
           R"(,"cross_promotion_config":{"links":{"android":"https://track.example/click/)" + app.slug +
           R"("}},"cross_promotion_medias":{")" + app.format + R"(":{"creatives":[)" + creatives +
           R"(],"config":{"width":404,"height":434,"isVideo":)" + (app.isVideo ? "true" : "false") +
           R"(,"disableSound":true,"doesLoop":true}}}})";
}

// Elements go in unchecked, so a test can pass malformed ones; an empty vector gives a successful
// reply with no applications.
inline std::string ListReply(const std::vector<std::string>& elements) {
    std::string joined;
    for (const std::string& element : elements) joined += (joined.empty() ? "" : ",") + element;
    return R"({"status":1,"data":{"applications":[)" + joined + "]}}";
}

// The game as the cross-promotion sees it.
class GameProbe : public platform::Behaviour, public CrossPromotionGame {
public:
    bool noAds = false;
    int stage = 0;
    std::vector<std::string> hidden;

    bool HasNoAds() const override { return noAds; }
    int GetCurrentStage() const override { return stage; }
    // Notes the name and leaves the object as it is, so tests can count the calls and still read
    // its real active state.
    void DebugDesactiveActive(platform::SceneObject& object) override { hidden.push_back(object.Name()); }

protected:
    void OnCreate() override { CrossPromotionGame::Register(*this); }
};

class CrossPromotionRunFixture : public backendtest::BackendRunFixture {
protected:
    CrossPromotionRunFixture() { platform::VideoBackend::SetCurrent(videos); }
    // Runs before the videos member is destroyed, so the backend stops being current while it
    // still exists.
    ~CrossPromotionRunFixture() override { platform::VideoBackend::SetCurrent(nullptr); }

    std::string Route() const { return Path(CrossPromotionController::kRoute); }

    // The list the server gives for a format.
    void ServeList(const std::string& format, std::vector<AppSpec> apps) {
        std::vector<std::string> elements;
        for (AppSpec& app : apps) {
            if (app.urlBase.empty()) app.urlBase = server.Url("/videos");
            elements.push_back(AppJSON(app));
        }
        lists[format] = ListReply(elements);
        // The handler reads lists when a request arrives, so one registration serves every format
        // stored by then or later.
        server.On("POST", Route(), [this](const ReceivedRequest& request) {
            // A missing or unknown format gets an empty list with status 200, not an error.
            const auto found = lists.find(request.Field("format").value_or(""));
            return found == lists.end() ? Reply(200, ListReply({})) : Reply(200, found->second);
        });
    }
    void ServeVideo(const std::string& creativeId, LoopbackReply reply) {
        server.On("GET", "/videos/" + creativeId + ".mp4", [reply](const ReceivedRequest&) { return reply; });
    }
    static LoopbackReply Video(std::string body = std::string(4096, 'v')) {
        LoopbackReply reply;
        reply.body = std::move(body);
        reply.contentType = "video/mp4";
        return reply;
    }

    CrossPromotionManager& Manager() {
        auto& object = platform::SceneObject::Create("CrossPromotionManager");
        return object.AddComponent<CrossPromotionManager>();
    }

    // Frames until the condition holds, within a wall-clock limit; the HTTP client is polled each frame.
    bool FramesUntil(const std::function<bool()>& condition,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested first, so one that already holds runs no frame. Reaching the
        // limit returns false, which callers must assert on.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            host().RunFrame();
            // Any other client makes the cast null, and the loop then just runs frames.
            if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&runtime->Http()))
                curl->Wait(std::chrono::milliseconds(2));
        }
        return true;
    }

    size_t RequestsTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
        return count;
    }

    std::shared_ptr<platform::ScriptedVideoBackend> videos = std::make_shared<platform::ScriptedVideoBackend>();
    std::map<std::string, std::string> lists;
};

}  // namespace crosspromotest
