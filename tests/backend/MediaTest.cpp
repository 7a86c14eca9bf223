// The media cache: ids from addresses, images from the read-only cache files, asset bundles from memory, the
// read-only files, the built-in fallback and the download cache, JSON documents and the download pool, against the
// temporary read-only folder, the data cache over the store and the loopback HTTPS server.
#include "backend/Media.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/CachedImage.h"
#include "backend/OrvaneError.h"
#include "core/data/DataCache.h"
#include "platform/content/BundleDownloadCache.h"
#include "platform/net/HttpErrors.h"
#include "platform/render/SpriteDecoder.h"
#include "tests/backend/MediaRun.h"

namespace {

using backendtest::kLongStore;
using backendtest::kShortStore;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::OrvaneError;
using Orvane::Services::DevTools::CachedImage;
using Orvane::Services::DevTools::Media;
using Orvane::Services::DevTools::Cache::DataCache;
using platform::HttpErrors;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;

std::string BytesOf(const Media::BundlePtr& bundle) {
    if (!bundle) return "<none>";
    auto names = bundle->GetAllAssetNames();
    if (names.size() != 1) return "<" + std::to_string(names.size()) + " assets>";
    auto bytes = bundle->LoadAsset<std::vector<uint8_t>>(names.front());
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<not bytes>";
}

class MediaTest : public backendtest::MediaRunFixture {};

TEST_F(MediaTest, IdsAreTheAddressWithoutSchemeQueryAndTheLastSegmentsExtension) {
    struct Case {
        std::string url;
        std::string id;  // "" : no id
        std::string suffix;
    };
    // Only the dot in the last path segment starts an extension: "a.b/c" stays whole,
    // "pack.tar.gz" loses ".gz" alone, and a bare host keeps its ".com". The suffix runs from the
    // first "?" to the next one, so "?x=1?y=2" leaves "x=1". An address without a scheme gives no
    // result at all.
    const Case cases[] = {
        {"https://cdn.example.com/icons/star.png?v=3", "cdn.example.com/icons/star", "v=3"},
        {"https://cdn.example.com/icons/star.png", "cdn.example.com/icons/star", ""},
        {"https://cdn.example.com/a.b/c?x=1?y=2", "cdn.example.com/a.b/c", "x=1"},
        {"https://cdn.example.com/pack.tar.gz", "cdn.example.com/pack.tar", ""},
        {"https://graph.example.com/42/picture?type=large", "graph.example.com/42/picture", "type=large"},
        {"https://graph.example.com/43/picture?type=large", "graph.example.com/43/picture", "type=large"},
        {"https://cdn.example.com", "cdn.example.com", ""},
        {"cdn.example.com/icons/star.png", "", ""},
    };
    for (const Case& c : cases) {
        auto splitted = Media::GetSplittedURL(c.url);
        // The loop leaves here for addresses without an id, since the checks below dereference the
        // result.
        if (c.id.empty()) {
            EXPECT_FALSE(splitted) << c.url;
            continue;
        }
        ASSERT_TRUE(splitted) << c.url;
        EXPECT_EQ(splitted->id, c.id) << c.url;
        EXPECT_EQ(splitted->suffix, c.suffix) << c.url;
    }

    // A bundle address is cut at its last "/": what stands before it is the key, and the last
    // segment without its extension is the id. Here "skins/red" stays in the key and "abc123" is
    // the version of it.
    auto infos = Media::GetAssetBundleInfos("https://cdn.example.com/skins/red/abc123.assetbundle");
    ASSERT_TRUE(infos);
    EXPECT_EQ(infos->assetKey, "cdn.example.com/skins/red");
    EXPECT_EQ(infos->assetId, "abc123");
    EXPECT_FALSE(Media::GetAssetBundleInfos("https://cdn.example.com")) << "no key without a \"/\"";

    // The long store prefix is swapped for the short one and the rest of the path is kept. Cache
    // files are therefore laid out under the short host only, whichever form a caller uses.
    EXPECT_EQ(Media::NormalizeUrl(std::string(kLongStore) + "/icons/star.png"),
              std::string(kShortStore) + "/icons/star.png");
    EXPECT_EQ(Media::GetSplittedURL(Media::NormalizeUrl(std::string(kLongStore) + "/icons/star.png"))->id,
              Media::GetSplittedURL(std::string(kShortStore) + "/icons/star.png")->id)
        << "the long and the short form meet in one id";

    // An id becomes a path below the media folder, so a ".." segment, a backslash, a leading or
    // trailing "/", an empty segment and an empty id are each refused.
    for (const char* refused : {"a/../b", "..", "a\\b", "/a/b", "a//b", "a/", ""}) {
        EXPECT_TRUE(Media::IdRefusal(refused)) << refused;
    }
    // The length is given because a string built from the bare literal would end at the zero byte
    // and hold just "a", which would not test the embedded zero.
    EXPECT_TRUE(Media::IdRefusal(std::string("a\0b", 3)));
    // Dots inside a segment and the colon before a port are accepted. The ids that ServerId builds
    // for the loopback server rely on this.
    EXPECT_FALSE(Media::IdRefusal("127.0.0.1:8443/skins/red.v2/abc"));

    // Known answers of MD5 computed outside this code: md5("abc123") starts e9 9a 18 c4, md5("red") bd a9 64 3a.
    EXPECT_EQ(Media::AssetBundleVersion("abc123"), -1005020439);
    // The version is the first four digest bytes read as a little-endian signed 32-bit number. For
    // "red", bd a9 64 3a is 0x3a64a9bd, which is 979675581. For "abc123" it is 0xc4189ae9, or
    // 3289946857, which wraps to -1005020439. A change in byte order or signedness would make
    // bundles already in the download cache miss.
    EXPECT_EQ(Media::AssetBundleVersion("red"), 979675581);
}

TEST_F(MediaTest, AnImageComesOnlyFromItsCacheFileAndEveryBadOneIsRefused) {
    // The file lies under the short host while the first request below uses the long address, so
    // finding it depends on the address being normalized first.
    PutImage("prod-media.example.com/icons/star", platform::Base64::Encode(backendtest::SmallPng()), "v=3");
    PutImage("cdn.example.com/bad64", "not base64!");
    PutImage("cdn.example.com/badpng", platform::Base64::Encode(std::string("not a png")));
    Put("medias/cdn.example.com/notjson.json", "{oops");

    auto sprite = Await(Media::GetSprite(std::string(kLongStore) + "/icons/star.png?v=3"));
    ASSERT_TRUE(sprite.value && *sprite.value) << sprite.error.value_or("");
    EXPECT_EQ((*sprite.value)->GetRect().width, 4);
    EXPECT_EQ((*sprite.value)->GetRect().height, 2);
    EXPECT_EQ((*sprite.value)->NormalizedPivot(), CachedImage::PIVOT);
    // This request has no query although the stored suffix is "v=3", and it still gets the image:
    // a differing suffix does not turn a cached image away.
    auto again = Await(Media::GetSprite(std::string(kShortStore) + "/icons/star.png"));
    ASSERT_TRUE(again.value);
    EXPECT_NE(*again.value, *sprite.value) << "every call decodes the file again";

    struct Case {
        std::string url;
        std::string error;
    };
    // A cache file that is not JSON counts as absent and gives the same error as a missing one. A
    // file that parses but holds bad base64 or no PNG gives kBadImage instead. In the last case
    // the ".." segments would lead from medias/cdn.example.com up to application.json beside the
    // media folder.
    const Case cases[] = {
        {"", "Missing url"},
        {"cdn.example.com/star.png", "Wrong url : cdn.example.com/star.png"},
        {"https://cdn.example.com/missing.png",
         "Not allowed to download distant image: https://cdn.example.com/missing.png"},
        {"https://cdn.example.com/notjson.png",
         "Not allowed to download distant image: https://cdn.example.com/notjson.png"},
        {"https://cdn.example.com/bad64.png", std::string(Media::kBadImage) + "https://cdn.example.com/bad64.png"},
        {"https://cdn.example.com/badpng.png", std::string(Media::kBadImage) + "https://cdn.example.com/badpng.png"},
        {"https://cdn.example.com/../../application.png", Media::kRefusedId},
    };
    for (const Case& c : cases) {
        auto outcome = Await(Media::GetSprite(c.url));
        ASSERT_TRUE(outcome.error) << c.url;
        // rfind with position 0 is a prefix test, so an error may carry further detail after the
        // expected text.
        EXPECT_EQ(outcome.error->rfind(c.error, 0), 0u) << c.url << ": " << *outcome.error;
    }
    EXPECT_EQ(server.RequestCount(), 0u) << "images are never downloaded on this road";
}

TEST_F(MediaTest, ACacheFileReachedThroughALinkOutOfTheMediaFolderIsRefused) {
    platform::testing::TemporaryFolder outside;
    std::filesystem::create_directories(outside / "icons");
    // The file outside holds a perfectly good image, so a refusal can only come from where the
    // file lies and not from what it contains.
    backendtest::WriteFile(outside / "icons" / "star.json",
                           R"([{"suffix":"","image64":")" + platform::Base64::Encode(backendtest::SmallPng()) + "\"}]");
    std::filesystem::create_directories(readOnly / "medias");
    // The id "cdn.example.com/icons/star" has no forbidden segment. Checking its text is not
    // enough; the place the link resolves to has to be checked as well.
    std::filesystem::create_directory_symlink(outside.Path(), readOnly / "medias" / "cdn.example.com");

    auto outcome = Await(Media::GetSprite("https://cdn.example.com/icons/star.png"));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->rfind(Media::kRefusedId, 0), 0u) << *outcome.error;

    Media::RemoveImage("https://cdn.example.com/icons/star.png");
    EXPECT_TRUE(std::filesystem::exists(outside / "icons" / "star.json")) << "nothing outside is deleted";
}

TEST_F(MediaTest, ProfilePicturesOfTwoUsersHaveTwoCacheFiles) {
    // Only user 42 has a cache file. The query is dropped from the id, so the user number in the
    // path is all that keeps two pictures apart.
    PutImage("graph.example.com/42/picture");
    auto first = Await(Media::DownloadProfilePictureFacebook("42"));
    EXPECT_TRUE(first.value && *first.value) << first.error.value_or("");
    auto second = Await(Media::DownloadProfilePictureFacebook("43"));
    EXPECT_EQ(second.error, "Not allowed to download distant image: https://graph.example.com/43/picture?type=large")
        << "another user's picture is not the first one's";
    // The general call with the full address ends at the same cache file as the call that takes
    // the user number.
    EXPECT_TRUE(Await(Media::DownloadProfilePicture("https://graph.example.com/42/picture?type=large")).value);
}

TEST_F(MediaTest, CachedImagesWriteTheirSpriteAsBase64AndCompareSuffixes) {
    auto sprite = platform::SpriteDecoder::Decode(backendtest::SmallPng(), CachedImage::PIVOT);
    ASSERT_TRUE(sprite);
    CachedImage image("v=3", sprite);
    // The sprite goes through ToJSON and back through Init, and the pixels are compared. PNG is
    // lossless, so they must match exactly.
    auto json = image.ToJSON();
    CachedImage reread;
    reread.Init(json);
    ASSERT_TRUE(reread.GetSprite());
    EXPECT_EQ(reread.GetSprite()->GetTexture()->GetPixels(), sprite->GetTexture()->GetPixels());

    struct Case {
        const char* own;
        const char* other;
        bool equal;
    };
    // An empty suffix equals only another empty one and is no wildcard on either side. The sprite
    // is null because the comparison does not need it.
    for (const Case& c : {Case{"", "", true}, Case{"", "v=1", false}, Case{"v=1", "v=1", true},
                          Case{"v=1", "v=2", false}, Case{"v=1", "", false}}) {
        EXPECT_EQ(CachedImage(c.own, nullptr).SuffixEquals(c.other), c.equal) << c.own << " / " << c.other;
    }

    // CacheImage hands back the very sprite it was given, null included, and leaves the media
    // folder uncreated.
    EXPECT_EQ(Media::CacheImage("https://cdn.example.com/new.png", sprite), sprite);
    EXPECT_EQ(Media::CacheImage("https://cdn.example.com/new.png", nullptr), nullptr);
    EXPECT_FALSE(std::filesystem::exists(readOnly / "medias")) << "the running game writes no read-only file";

    // This also creates medias/cdn.example.com, so the ".." segments in the next address would
    // really resolve to victim.json in the read-only root if the id were let through.
    PutImage("cdn.example.com/old");
    backendtest::WriteFile(readOnly / "victim.json", "[]");
    Media::RemoveImage("https://cdn.example.com/../../victim.png");
    EXPECT_TRUE(std::filesystem::exists(readOnly / "victim.json")) << "a refused id deletes nothing";
    // The query has no part in the file name, so "?v=2" still removes the image that was stored
    // with an empty suffix.
    Media::RemoveImage("https://cdn.example.com/old.png?v=2");
    EXPECT_FALSE(std::filesystem::exists(readOnly / "medias" / "cdn.example.com" / "old.json"));
}

TEST_F(MediaTest, ABundleLoadsOncePerKeyFromTheReadOnlyFilesThenTheFallbackWithoutTheNetwork) {
    // The two files show both places. The first is medias/ followed by key and id. The fallback is
    // named after the last segment of the key alone, so "skins/blue" with id "f00" finds
    // blue.assetbundle and the id does not matter.
    Put("medias/cdn.example.com/skins/red/abc123.assetbundle", "red-bytes");
    Put("AssetBundles/Android/blue.assetbundle", "blue-bytes");
    const std::string url = "https://cdn.example.com/skins/red/abc123.assetbundle";

    // Both requests start before either is awaited, so the second meets a load still under way. No
    // file exists for "other", so it can only succeed by sharing the load of the key "skins/red".
    auto first = Media::GetAssetBundle(url);
    auto second = Media::GetAssetBundle("https://cdn.example.com/skins/red/other.assetbundle");
    EXPECT_TRUE(first.IsPending());
    auto loaded = Await(first);
    EXPECT_EQ(BytesOf(loaded.value.value_or(nullptr)), "red-bytes");
    EXPECT_EQ(*Await(second).value, *loaded.value) << "one load per key, whatever the id";
    auto third = Media::GetAssetBundle(url);
    EXPECT_TRUE(third.IsResolved()) << "from memory at once";
    // The map keeps the id that began the load; the joined request for "other" does not replace
    // it.
    EXPECT_EQ(Media::ASSET_BUNDLE_VERSIONS().at("cdn.example.com/skins/red"), "abc123");

    auto fallback = Await(Media::GetAssetBundle("https://cdn.example.com/skins/blue/f00.assetbundle"));
    EXPECT_EQ(BytesOf(fallback.value.value_or(nullptr)), "blue-bytes");
    EXPECT_EQ(server.RequestCount(), 0u);

    // After the restart, Init has to bring the map back. It holds one entry for each key, red and
    // blue, and not one for each address asked for.
    Restart();
    Media::Init();
    EXPECT_EQ(Media::ASSET_BUNDLE_VERSIONS().size(), 2u) << "the version map outlives the run";
    EXPECT_EQ(Media::ASSET_BUNDLE_VERSIONS().at("cdn.example.com/skins/blue"), "f00");

    for (const char* wrong : {"https://cdn.example.com", "", "https://cdn.example.com/a/../../b.assetbundle"}) {
        auto outcome = Await(Media::GetAssetBundle(wrong));
        EXPECT_TRUE(outcome.error) << wrong;
    }
    EXPECT_EQ(Await(Media::GetAssetBundle("https://cdn.example.com")).error, "Wrong url : https://cdn.example.com");
    EXPECT_EQ(Await(Media::GetAssetBundle("")).error, "Missing url");
}

TEST_F(MediaTest, ABundleThatIsNotShippedIsDownloadedAndAFailureStaysRememberedForTheRun) {
    ServeBytes("/bundles/red/abc123.assetbundle", "downloaded");
    ServeBytes("/bundles/missing/x.assetbundle", "no", 404);
    ServeBytes("/bundles/broken/x.assetbundle", "oops", 500);
    ServeBytes("/bundles/empty/x.assetbundle", "");
    server.On("GET", "/bundles/slow/x.assetbundle", [](const ReceivedRequest&) {
        LoopbackReply reply;
        reply.body = "late";
        reply.delay = std::chrono::milliseconds(1500);
        return reply;
    });
    // The second server runs with the identity "stranger", which the client does not accept, so
    // its case ends in an SSL error and never reaches the empty reply set here.
    LoopbackServer untrusted{stranger};
    untrusted.On("GET", "/bundles/tls/x.assetbundle", [](const ReceivedRequest&) { return LoopbackReply{}; });

    auto downloaded = Await(Media::GetAssetBundle(ServerUrl("/bundles/red/abc123.assetbundle")));
    EXPECT_EQ(BytesOf(downloaded.value.value_or(nullptr)), "downloaded") << downloaded.error.value_or("");
    const std::string key = ServerId("/bundles/red");
    // The download cache is addressed by the bundle key, here host, port and "/bundles/red",
    // together with the number derived from the id.
    EXPECT_TRUE(platform::BundleDownloadCache::Current().IsVersionCached(key, Media::AssetBundleVersion("abc123")));

    // A client that gives up sooner than the run's, so that the slow reply times out.
    platform::CurlHttpClient quick{platform::CurlHttpClient::Settings{.caFile = caBundle, .defaultTimeoutMs = 300}};
    // From here to the end of the test, requests go through the client with the 300 ms limit,
    // which the 1500 ms reply exceeds. The good download above comes first and so uses the run's
    // own client. The scope is declared after the client and thus ends before it.
    platform::HttpClient::ScopedCurrent current{quick};
    struct Case {
        std::string url;
        std::string error;
    };
    // Each case has its own key, because a failure is remembered by key and would otherwise answer
    // for the next case. A 200 reply with an empty body counts as a failure too.
    const Case cases[] = {
        {ServerUrl("/bundles/missing/x.assetbundle"), "404 Not Found"},
        {ServerUrl("/bundles/broken/x.assetbundle"), "500 Internal Server Error"},
        {ServerUrl("/bundles/empty/x.assetbundle"), std::string(platform::BundleDownloadCache::kEmptyBundle)},
        {ServerUrl("/bundles/slow/x.assetbundle"), std::string(HttpErrors::Timeout)},
        {untrusted.Url("/bundles/tls/x.assetbundle"), std::string(HttpErrors::SslFailed)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Await(Media::GetAssetBundle(c.url)).error, c.error) << c.url;
        // The count is taken between the two calls, so the second one must bring its error from
        // memory. Both servers are added up because the cases are split between them.
        const size_t requests = server.RequestCount() + untrusted.RequestCount();
        EXPECT_EQ(Await(Media::GetAssetBundle(c.url)).error, c.error) << c.url << " is remembered";
        EXPECT_EQ(server.RequestCount() + untrusted.RequestCount(), requests) << "and not asked again";
    }
}

TEST_F(MediaTest, RemovingABundlesVersionsUnloadsItAndClearsTheDownloadCache) {
    ServeBytes("/bundles/red/abc123.assetbundle", "downloaded");
    const std::string url = ServerUrl("/bundles/red/abc123.assetbundle");
    auto bundle = Await(Media::GetAssetBundle(url)).value.value_or(nullptr);
    ASSERT_TRUE(bundle);
    const std::string key = ServerId("/bundles/red");

    // The call takes the bundle key, not an address. The test still holds its pointer, which shows
    // that the bundle is unloaded even while somebody refers to it.
    Media::RemoveAssetBundleVersionName(key);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(platform::BundleDownloadCache::Current().IsVersionCached(key, Media::AssetBundleVersion("abc123")));
    EXPECT_EQ(Media::ASSET_BUNDLE_VERSIONS().at(key), "abc123") << "the version map keeps its entry";

    auto again = Await(Media::GetAssetBundle(url));
    EXPECT_EQ(BytesOf(again.value.value_or(nullptr)), "downloaded") << "loaded afresh, not the unloaded one";
    // A second GET proves that neither the memory nor the download cache answered. Had one of them
    // kept the bundle, the count would have stayed at 1.
    EXPECT_EQ(GetsOf("/bundles/red/abc123.assetbundle"), 2u);
}

TEST_F(MediaTest, AJSONDocumentComesFromTheReadOnlyFilesElseItsDownloadWhichMustBeAnObject) {
    // The shipped file wraps its object in an array, the same form as the image cache files, and
    // the caller gets the object inside. A downloaded document has to be the bare object.
    Put("medias/cdn.example.com/docs/shipped.json", R"([{"from":"file"}])");
    ServeBytes("/docs/remote.json", R"({"from":"server"})");
    ServeBytes("/docs/array.json", "[1,2]");
    ServeBytes("/docs/text.json", "plain words");
    ServeBytes("/docs/gone.json", "no", 404);

    auto shipped = Await(Media::GetJSONFile("https://cdn.example.com/docs/shipped.json"));
    ASSERT_TRUE(shipped.value) << shipped.error.value_or("");
    EXPECT_EQ((**shipped.value)["from"].Value(), "file");
    auto remote = Await(Media::GetJSONFile(ServerUrl("/docs/remote.json")));
    ASSERT_TRUE(remote.value) << remote.error.value_or("");
    EXPECT_EQ((**remote.value)["from"].Value(), "server");

    // A valid JSON array and text that is no JSON share one error, while an HTTP failure keeps its
    // status text.
    EXPECT_EQ(Await(Media::GetJSONFile(ServerUrl("/docs/array.json"))).error, Media::kNotAnObject);
    EXPECT_EQ(Await(Media::GetJSONFile(ServerUrl("/docs/text.json"))).error, Media::kNotAnObject);
    EXPECT_EQ(Await(Media::GetJSONFile(ServerUrl("/docs/gone.json"))).error, "404 Not Found");
    EXPECT_EQ(Await(Media::GetJSONFile("https://cdn.example.com")).error, "Wrong url : https://cdn.example.com");
}

TEST_F(MediaTest, ThePoolDownloadsOneAtATimeInOrderAndMovesOnAfterAFailure) {
    const std::vector<uint8_t> bytes = backendtest::SmallPng();
    const std::string png(bytes.begin(), bytes.end());
    ServeBytes("/img/gone.png", "no", 404);
    ServeBytes("/img/text.png", "not an image");
    ServeBytes("/img/ok.png", png);

    // All three are queued before any is awaited, so the order of the requests is the pool's own
    // doing.
    auto gone = Media::DownloadInPool(ServerUrl("/img/gone.png"));
    auto text = Media::DownloadInPool(ServerUrl("/img/text.png"));
    auto ok = Media::DownloadInPool(ServerUrl("/img/ok.png"));
    // Waiting for the last one first shows that the two failures ahead of it did not stop the
    // queue.
    auto served = Await(ok);
    ASSERT_TRUE(served.value && *served.value) << served.error.value_or("");
    EXPECT_EQ((*served.value)->NormalizedPivot(), glm::vec2(0, 0));
    EXPECT_EQ((*served.value)->GetRect().width, 4);

    // An HTTP failure reaches the caller as an exception and is rethrown to check its type and
    // code. A reply that is no image, checked further down, ends in a plain error text.
    auto failed = Await(gone);
    ASSERT_TRUE(failed.exception);
    try {
        std::rethrow_exception(failed.exception);
    } catch (const OrvaneError& e) {
        EXPECT_EQ(e.Code, ERROR_STATUS::UNKNOWN_ERROR);
        EXPECT_STREQ(e.what(), "404 Not Found");
    } catch (...) {
        ADD_FAILURE() << "not an OrvaneError";
    }
    EXPECT_EQ(Await(text).error, std::string(Media::kNotAnImage) + ServerUrl("/img/text.png"));

    std::vector<std::string> order;
    for (const auto& request : server.Requests()) order.push_back(request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"/img/gone.png", "/img/text.png", "/img/ok.png"}));
}

}  // namespace
