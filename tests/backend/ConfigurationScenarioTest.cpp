// A run of the backend client as the app makes it, over several starts of the same data folder: the application and
// its live-ops values from the read-only file, a bundle that is downloaded once and then served from the download
// cache, the image pool past a failed download, and a back-office selection that replaces the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ApplicationController.h"
#include "backend/LiveOps.h"
#include "backend/Media.h"
#include "backend/MemberController.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "tests/backend/MediaRun.h"

namespace {

using Orvane::Services::Backend::ApplicationController;
using Orvane::Services::Backend::LiveOps;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::DevTools::Media;
using Orvane::Services::DevTools::Cache::DataCache;
using ENVIRONMENT = Orvane::Services::Backend::WorkspaceSettings::ENVIRONMENT;

class ConfigurationScenarioTest : public backendtest::MediaRunFixture {
protected:
    ConfigurationScenarioTest() {
        backendtest::WriteFile(readOnly / "application.json",
                               R"([{"name":"Sky Run","slug":"skyrun","versionNumber":"1.4.2",
                                   "liveOps":{"bonus":5,"event":"spring"},"modules":{"chests":{"nbSlots":4}}}])");
        NextStart();
    }

    void NextStart() {
        Restart();
        StartWithoutAccount();
    }

    platform::Promise<Media::BundlePtr> Bundle() { return Media::GetAssetBundle(ServerUrl(kBundlePath)); }

    static constexpr const char* kBundlePath = "/skins/red/abc123.assetbundle";
};

TEST_F(ConfigurationScenarioTest, ARunOverSeveralStartsOfOneDataFolder) {
    // The selected application and its live-ops values come from the file.
    ASSERT_TRUE(ApplicationController::Application());
    EXPECT_EQ(ApplicationController::Application()->Slug, "skyrun");
    EXPECT_EQ(ApplicationController::Application()->ModulesConfig.count("chests"), 1u);
    EXPECT_EQ(Await(LiveOps::GetInt("bonus", 0)).value, 5);
    EXPECT_EQ(Await(LiveOps::GetString("event", "")).value, "spring");
    EXPECT_EQ(Await(LiveOps::GetInt("absent", 9)).value, 9);

    // A bundle that is not shipped downloads once, and the next start finds it in the download cache.
    ServeBytes(kBundlePath, "red-skin");
    auto downloaded = Await(Bundle());
    ASSERT_TRUE(downloaded.value && *downloaded.value) << downloaded.error.value_or("");
    EXPECT_EQ(GetsOf(kBundlePath), 1u);
    NextStart();
    auto kept = Await(Bundle());
    ASSERT_TRUE(kept.value && *kept.value) << kept.error.value_or("");
    EXPECT_EQ(GetsOf(kBundlePath), 1u) << "served from the download cache";

    // Once its versions are removed, the start after that downloads it again.
    Media::RemoveAssetBundleVersionName(ServerId("/skins/red"));
    NextStart();
    ASSERT_TRUE(Await(Bundle()).value);
    EXPECT_EQ(GetsOf(kBundlePath), 2u);

    // In a pool of two image downloads whose first fails, the second is still served.
    const std::vector<uint8_t> png = backendtest::SmallPng();
    ServeBytes("/img/ok.png", std::string(png.begin(), png.end()));
    auto failing = Media::DownloadInPool(ServerUrl("/img/missing.png"));
    auto served = Media::DownloadInPool(ServerUrl("/img/ok.png"));
    auto sprite = Await(served);
    EXPECT_TRUE(sprite.value && *sprite.value) << sprite.error.value_or("");
    EXPECT_EQ(Await(failing).error, "404 Not Found");

    // A back-office selection replaces the application and caches it without its keystore password.
    MemberController::SESSIONS()
        .at(ENVIRONMENT::PRODUCTION)
        ->Open(Orvane::Libs::JSON::JSONNode::Parse(R"({"id":"m-1","token":"t"})")->AsObject());
    server.On("POST", "/api/admin/application/get", [](const backendtest::ReceivedRequest&) {
        return backendtest::Reply(200, R"({"status":1,"data":{"application":{"name":"Other","slug":"other",
            "keystoreName":"o.keystore","keystorePass":"s3cret","liveOps":{"bonus":8}}}})");
    });
    ApplicationController::DeselectApplication();
    auto selected = Await(ApplicationController::SelectApplication("other"));
    ASSERT_TRUE(selected.value) << selected.error.value_or("");
    EXPECT_EQ(ApplicationController::Application()->Slug, "other");
    EXPECT_EQ(Await(LiveOps::GetInt("bonus", 0)).value, 8);
    const std::string stored = DataCache::GetData(ApplicationController::CACHE_KEY).value_or("");
    EXPECT_NE(stored.find("\"other\""), std::string::npos) << stored;
    EXPECT_EQ(stored.find("s3cret"), std::string::npos) << stored;

    NextStart();
    ASSERT_TRUE(ApplicationController::Application());
    EXPECT_EQ(ApplicationController::Application()->Slug, "other") << "the next start takes the cached selection";
    EXPECT_EQ(ApplicationController::Application()->KeyStorePass, "");
}

}  // namespace
