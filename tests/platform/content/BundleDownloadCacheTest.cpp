// The versioned bundle cache against a loopback HTTPS server whose certificate the client trusts as its only CA: one
// download per name and version, kept across a new cache over the same folder, and failures that keep nothing.
#include "platform/content/BundleDownloadCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpErrors.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using platform::BundleDownload;
using platform::BundleDownloadCache;
using platform::CurlHttpClient;
using platform::DataFolder;
using platform::HttpErrors;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using platform::testing::TemporaryFolder;
using platform::testing::TestCertificate;

// The routes differ only in status and body; the content type is fixed, so it cannot explain a
// difference between cases.
LoopbackReply Bytes(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/octet-stream";
    return reply;
}

// Folds a download into one string, so a single EXPECT_EQ covers the bundle, its asset count and
// the asset's type, and a mismatch prints what was found. A served body is expected back as the
// only asset of its bundle: "red-v1" in, "red-v1" out. Two assets would give "<2 assets>".
std::string ContentOf(const BundleDownload& download) {
    if (!download.bundle) return "<none>";
    auto names = download.bundle->GetAllAssetNames();
    if (names.size() != 1) return "<" + std::to_string(names.size()) + " assets>";
    auto bytes = download.bundle->LoadAsset<std::vector<uint8_t>>(names.front());
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<not bytes>";
}

class BundleDownloadCacheTest : public ::testing::Test {
protected:
    BundleDownloadCacheTest() {
        server.On("GET", "/bundles/red.assetbundle", [](const ReceivedRequest&) { return Bytes(200, "red-v1"); });
    }

    // Turns the asynchronous load into a blocking call by driving the client until the callback
    // has stored a result or ten seconds have passed. On a timeout it records a failure and
    // returns a download with no bundle and the error "no answer", so the caller's comparisons
    // still have a value.
    BundleDownload Load(BundleDownloadCache& cache, const std::string& url, int32_t version,
                        std::optional<std::string> name = {}) {
        // Shared with the callback because the callback can outlive this call: after a timeout a
        // late answer writes to the heap object, not to a dead local.
        auto result = std::make_shared<std::optional<BundleDownload>>();
        cache.Load(url, version, std::move(name)).Then([result](const BundleDownload& d) { *result = d; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A load that settles at once skips the loop. The steady clock keeps the limit right if
        // the system time is changed.
        while (!*result && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            // Checked again because Poll may just have delivered the answer; waiting then would
            // only add delay.
            if (!*result) client.Wait(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(*result) << "the load did not settle";
        return result->value_or(BundleDownload{nullptr, "no answer"});
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    // Declaration order is initialisation order, and this chain relies on it: the folder must
    // exist before the certificate is made in it, and the certificate before the server and the
    // client that use it. Destruction runs in reverse, so the server and client go before the
    // certificate files do.
    TemporaryFolder certificateFolder;
    TestCertificate certificate{certificateFolder.Path()};
    TemporaryFolder strangerFolder;
    // Belongs to no trusted chain of the client, whose CA file is the other certificate. A server
    // using this one has to fail the TLS check.
    TestCertificate stranger{strangerFolder.Path()};
    LoopbackServer server{certificate};
    TemporaryFolder data;
    CurlHttpClient client{CurlHttpClient::Settings{.caFile = certificate.CertificateFile()}};
    // The caches are built from a folder alone and are never handed the client, so this scope ties
    // the two together. Being last, it ends before the client is destroyed.
    platform::HttpClient::ScopedCurrent current{client};
};

// The route returns the same bytes for every request, so content alone cannot tell a kept copy
// from a new download; the request count does. It goes 1 for version 7, still 1 after the restart,
// 2 for version 8, and 3 when version 7 is fetched again after clearing.
TEST_F(BundleDownloadCacheTest, AVersionDownloadsOnceAndIsServedFromTheFolderAfterARestart) {
    const std::string url = Url("/bundles/red.assetbundle") + "?token=1";
    {
        // The inner scope destroys this cache before the next one opens the same folder, so
        // whatever the second one knows must have come from disk.
        BundleDownloadCache cache{DataFolder(data.Path())};
        ASSERT_TRUE(cache.IsReady());
        auto first = Load(cache, url, 7);
        EXPECT_EQ(first.error, "");
        EXPECT_EQ(ContentOf(first), "red-v1");
        EXPECT_EQ(first.bundle->Name(), "red.assetbundle") << "named after the file, without the query";
        EXPECT_TRUE(cache.IsVersionCached("red.assetbundle", 7));
    }
    BundleDownloadCache restarted{DataFolder(data.Path())};
    EXPECT_EQ(ContentOf(Load(restarted, url, 7)), "red-v1");
    EXPECT_EQ(server.RequestCount(), 1u) << "the kept version answers without a request";

    EXPECT_EQ(ContentOf(Load(restarted, url, 8)), "red-v1");
    EXPECT_EQ(server.RequestCount(), 2u) << "another version is another download";

    // Takes a name without a version and drops 7 and 8 together. The result tells whether there
    // was something to remove, hence false the second time.
    EXPECT_TRUE(restarted.ClearAllCachedVersions("red.assetbundle"));
    EXPECT_FALSE(restarted.IsVersionCached("red.assetbundle", 7));
    EXPECT_FALSE(restarted.IsVersionCached("red.assetbundle", 8));
    EXPECT_FALSE(restarted.ClearAllCachedVersions("red.assetbundle")) << "nothing left";
    EXPECT_EQ(ContentOf(Load(restarted, url, 7)), "red-v1");
    EXPECT_EQ(server.RequestCount(), 3u);
}

// A given name replaces the one taken from the URL as the key, and neither a path-like name nor a
// negative version may upset storage or lookup.
TEST_F(BundleDownloadCacheTest, ANamedBundleKeepsItsVersionsUnderItsNameInsideTheCacheFolder) {
    BundleDownloadCache cache{DataFolder(data.Path())};
    const std::string name = "../../outside/skins";
    EXPECT_EQ(ContentOf(Load(cache, Url("/bundles/red.assetbundle"), -5, name)), "red-v1");
    EXPECT_TRUE(cache.IsVersionCached(name, -5));
    EXPECT_FALSE(cache.IsVersionCached("red.assetbundle", -5));
    // From a cache folder one level below data, "../.." leads to the parent of data, which is
    // where a name used as a raw path would have put its files.
    EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "outside")) << "a name cannot leave the folder";
    size_t files = 0;
    // The walk is recursive and skips directories, so the check fixes one file per kept version
    // without depending on how folders are nested.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / BundleDownloadCache::kFolder)) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(cache.ClearAllCachedVersions(name));
}

// An empty 200 reply counts as a failure too, just like an HTTP error, a certificate the client
// does not trust, or a plain http address. One cache serves all the cases, so a failed load must
// also leave it fit for the next.
TEST_F(BundleDownloadCacheTest, AFailedDownloadGivesTheClientsTextAndKeepsNothing) {
    server.On("GET", "/missing", [](const ReceivedRequest&) { return Bytes(404, "no"); });
    server.On("GET", "/broken", [](const ReceivedRequest&) { return Bytes(500, "oops"); });
    server.On("GET", "/empty", [](const ReceivedRequest&) { return Bytes(200, ""); });
    LoopbackServer untrusted{stranger};
    untrusted.On("GET", "/bundle", [](const ReceivedRequest&) { return Bytes(200, "bytes"); });

    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {Url("/missing"), "404 Not Found"},
        {Url("/broken"), "500 Internal Server Error"},
        {Url("/empty"), std::string(BundleDownloadCache::kEmptyBundle)},
        {untrusted.Url("/bundle"), std::string(HttpErrors::SslFailed)},
        {"http://bundles.example/red.assetbundle", std::string(HttpErrors::PlainHttpRefused)},
    };
    BundleDownloadCache cache{DataFolder(data.Path())};
    for (const Case& c : cases) {
        auto download = Load(cache, c.url, 1);
        EXPECT_EQ(download.error, c.error) << c.url;
        EXPECT_EQ(download.bundle, nullptr) << c.url;
        // With no name passed to Load, BundleNameOf gives the name the entry would have been kept
        // under.
        EXPECT_FALSE(cache.IsVersionCached(BundleDownloadCache::BundleNameOf(c.url), 1)) << c.url;
    }
}

TEST_F(BundleDownloadCacheTest, IsNotReadyWhenItsFolderCannotBeMade) {
    // A directory cannot be created where a regular file of that name already stands.
    std::ofstream(data / "blocked") << "a file where the folder should be";
    BundleDownloadCache cache{DataFolder(data.Path()), "blocked"};
    EXPECT_FALSE(cache.IsReady());
}

// Runs both unload modes over a new bundle each time. Only "frame" is loaded beforehand, so the
// loaded count is 1 although two assets were added; Unload(false) leaves it at 1 and Unload(true)
// brings it to 0.
TEST(AssetBundle, AnUnloadedBundleAnswersNoMoreLoadsAndKeepsItsLoadedAssetsOnlyWhenAsked) {
    auto frame = std::make_shared<std::string>("frame");
    auto glow = std::make_shared<std::string>("glow");
    for (bool unloadAll : {false, true}) {
        platform::AssetBundle bundle("avatars");
        bundle.Add("frame", frame);
        bundle.Add("glow", glow);
        auto loaded = bundle.LoadAsset<std::string>("frame");
        // Compares pointers: the bundle hands out the very object it was given, not a copy.
        ASSERT_EQ(loaded, frame);
        EXPECT_EQ(bundle.LoadedAssetCount(), 1u);

        bundle.Unload(unloadAll);
        EXPECT_FALSE(bundle.IsLoaded());
        EXPECT_EQ(bundle.LoadAsset<std::string>("glow"), nullptr) << unloadAll;
        EXPECT_FALSE(bundle.Contains("frame")) << unloadAll;
        // The request itself must not be null even after unloading, since it is dereferenced at
        // once; only its asset is null.
        EXPECT_EQ(bundle.LoadAssetAsync("frame")->Asset<std::string>(), nullptr) << unloadAll;
        EXPECT_EQ(bundle.LoadedAssetCount(), unloadAll ? 0u : 1u);
        EXPECT_EQ(*loaded, "frame") << "the caller's asset stays usable";
    }
}

}  // namespace
