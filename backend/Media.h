#pragma once
// Turns the media addresses that backend records carry (product icons and assets, cross-promotion creatives,
// daily-reward images, profile pictures) into sprites, asset bundles and JSON documents, through a local media cache
// among the read-only files ("medias/") and the platform's versioned bundle download cache.
//
// Every medium is keyed by an id made from its address: the text after "://" up to the query, without the file
// extension (cut only when the last "." lies in the last path segment, so that extensionless addresses on one host
// keep ids of their own). Ids come from outside, so one that could leave "medias" (a "..", a "\", a NUL, an empty
// segment, a leading "/") is refused, and every media path is checked to resolve inside the "medias" folder.
//
// Images are served only from the cache: an image that is not cached is refused, never downloaded (DownloadInPool
// is the one image download, queued one at a time). Asset bundles are looked up in memory, then in the read-only
// files, then in the built-in fallback, then downloaded; one load per bundle key for the whole run, remembered also
// when it failed. A downloaded bundle is opaque data, never code. State is per run.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Promise.h"
#include "platform/content/AssetBundle.h"
#include "platform/json/JSON.h"
#include "platform/render/Sprite.h"

namespace Orvane::Services::DevTools {

class Media {
public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;
    using BundlePtr = std::shared_ptr<platform::AssetBundle>;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    struct SplittedURL {
        std::string id;
        std::string suffix;  // the query text, "" without one
    };
    struct AssetBundleInfos {
        std::string assetKey;
        std::string assetId;
    };

    static constexpr const char* ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";
    static constexpr const char* PATH_TO_CACHED_MEDIAS = "medias";
    static constexpr const char* kMissingUrl = "Missing url";
    static constexpr const char* kWrongUrl = "Wrong url : ";
    static constexpr const char* kNotAllowed = "Not allowed to download distant image: ";
    static constexpr const char* kAlreadyCached = "Failed to fetch the assetbundle because it was already cached";
    static constexpr const char* kNotAnObject = "Fail decode text to JSONObject format.";
    static constexpr const char* kRefusedId = "Refused media address: ";
    static constexpr const char* kBadImage = "The cached image cannot be decoded: ";
    static constexpr const char* kNotAnImage = "The downloaded file is not an image: ";

    Media() = delete;

    // Nothing when the url lacks "://".
    static std::optional<SplittedURL> GetSplittedURL(const std::string& url);
    // The id's last segment and the rest; nothing when the id has no "/".
    static std::optional<AssetBundleInfos> GetAssetBundleInfos(const std::string& url);
    // The long address of the production media store replaced by its short one, then the same for staging.
    static std::string NormalizeUrl(const std::string& url);
    // Why the id may not name a media file, or nothing when it may.
    static std::optional<std::string> IdRefusal(const std::string& id);
    // The version under which the bundle of that id is kept by the download cache: the first four bytes of the MD5 of
    // its UTF-8 bytes, little-endian, signed. The same on every run and device.
    static int32_t AssetBundleVersion(const std::string& assetId);

    // The cached image's sprite (a new one on every call). Rejects with "Missing url", "Wrong url : " + url,
    // kRefusedId, kBadImage for a cache file that holds no image, and "Not allowed to download distant image: " + url
    // without a cache file. noStreamingAssetsCache has no effect here.
    static platform::Promise<SpritePtr> GetSprite(const std::string& url, bool noStreamingAssetsCache = false);
    static platform::Promise<SpritePtr> DownloadProfilePicture(const std::string& url);
    // The picture at ProfilePictureHost + "/" + facebookId + "/picture?type=large".
    static platform::Promise<SpritePtr> DownloadProfilePictureFacebook(const std::string& facebookId);

    static platform::Promise<BundlePtr> GetAssetBundle(const std::string& url);
    // Remembers the bundle for the run and its id in the version map, which is cached for good.
    static void CacheAssetBundle(const std::string& assetKey, const std::string& assetId, const BundlePtr& bundle);
    // Waits until the download cache is ready, then loads the url at the id's version, kept under the key's name.
    // Rejects with the download's error text.
    static platform::Promise<BundlePtr> DownloadAssetBundle(const std::string& url, const std::string& assetId,
                                                            const std::string& assetKey);
    // "medias/" + key + "/" + id + ".json" from the read-only files, else downloaded: a transfer error rejects with
    // its text, a text that is no JSON object with kNotAnObject.
    static platform::Promise<JSONObjectPtr> GetJSONFile(const std::string& url);
    // A queued download: one at a time, in the order asked, the next starting when one ends either way. A transfer
    // error rejects with an OrvaneError of code -1 and its text. The sprite's pivot is (0, 0).
    static platform::Promise<SpritePtr> DownloadInPool(const std::string& url);
    // Hands the image to the cache file's save unless noStreamingAssetsCache (nothing is written in the running
    // game) and gives the sprite back.
    static SpritePtr CacheImage(const std::string& url, const SpritePtr& sprite, bool noStreamingAssetsCache = false);
    // Deletes the image's cache file when there is one; a refused id deletes nothing.
    static void RemoveImage(const std::string& url);
    // Unloads the key's bundle with its assets, forgets it (so that a later request loads it again) and clears every
    // version of it from the download cache; the version map keeps its entry.
    static void RemoveAssetBundleVersionName(const std::string& assetKey);
    // Reads the version map from the data cache, once per run.
    static void Init();

    // The id last loaded for each bundle key.
    static const std::map<std::string, std::string>& ASSET_BUNDLE_VERSIONS();
};

}  // namespace Orvane::Services::DevTools
