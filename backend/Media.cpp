/*
 * Serves images, asset bundles and JSON documents by address. An address is split into an id, the
 * id is checked and becomes a path under the media folder, and the file there is tried first.
 * Bundles and documents fall back to a download, GetSprite does not, and DownloadInPool goes
 * straight to the network, one request at a time. Loaded bundles, started loads, bundle versions
 * and the download queue live in one shared state, which the static methods change without
 * locking, so they belong on one thread.
 */
#include "backend/Media.h"

#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "backend/CachedImage.h"
#include "backend/MediaAddressSettings.h"
#include "backend/OrvaneError.h"
#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/web/StreamingAssets.h"
#include "core/web/WebRequest.h"
#include "platform/content/BundleDownloadCache.h"
#include "platform/crypto/Md5.h"
#include "platform/files/ConfinePath.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/net/HttpClient.h"
#include "platform/render/SpriteDecoder.h"
#include "platform/routine/Routine.h"

namespace Orvane::Services::DevTools {

using Cache::DataCache;
using Cache::TIME_UNIT;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
using Tools::Engine::MainThreadExecutor;
using Tools::Engine::StreamingAssets;

namespace {

// The state shared by the static methods. The bundle maps and the version table use the asset key,
// which does not contain the asset id.
struct MediaState {
    std::map<std::string, Media::BundlePtr> bundles;
    // Holds loads that have been started, so that a second request joins the first. An entry is
    // erased only by RemoveAssetBundleVersionName.
    std::map<std::string, platform::Promise<Media::BundlePtr>> bundlePromises;
    std::map<std::string, std::string> versions;
    bool initialized = false;
    // The waiting downloads; the head one is running.
    std::deque<std::function<void()>> downloadPool;
};

MediaState& State() {
    static platform::RunState<MediaState> state;
    return state.Get();
}

std::exception_ptr Error(const std::string& message) {
    return platform::MakeError(message);
}

// Why a path under "medias" may not be used: it resolves outside that folder of the read-only files (through a
// symbolic link, say). A folder given as an address has no links to follow; IdRefusal has already checked the text.
std::optional<std::string> MediaPathRefusal(const std::string& underMedias) {
    const std::string root = StreamingAssets::StreamingAssetsPath();
    if (root.find("://") != std::string::npos) return std::nullopt;
    try {
        // Called just for the exception it may throw; its result is dropped, because the callers
        // hand the relative path to StreamingAssets.
        platform::ConfinePath(std::filesystem::path(root) / Media::PATH_TO_CACHED_MEDIAS, underMedias);
    } catch (const std::exception& e) {
        return std::string(Media::kRefusedId) + underMedias + " (" + e.what() + ")";
    }
    return std::nullopt;
}

// The media path of an id with its ending, or the reason it is refused.
struct MediaPath {
    std::string path;
    std::optional<std::string> refusal;
};

// Turns an id into a file path in two checks, first the text and then the place it resolves to. Id
// "h/fox" with ".json" becomes the media folder, "/" and "h/fox.json". When refusal is set the
// path is empty, so callers must look at refusal first.
MediaPath MediaPathOf(const std::string& id, const std::string& ending) {
    if (auto refusal = Media::IdRefusal(id)) return {{}, refusal};
    const std::string underMedias = id + ending;
    if (auto refusal = MediaPathRefusal(underMedias)) return {{}, refusal};
    return {std::string(Media::PATH_TO_CACHED_MEDIAS) + "/" + underMedias, std::nullopt};
}

std::string LastSegment(const std::string& text) {
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

void StartNextDownload() {
    auto& pool = State().downloadPool;
    if (pool.empty()) return;
    // The action is copied before it runs. If sending fails at once, the action itself calls
    // DownloadEnded, which pops the head and would destroy the function while it is still running.
    auto action = pool.front();
    action();
}

// Drops the finished head and starts the next one. An action must reach this once on whichever way
// it ends: a missed call leaves the queue standing, a second one drops a download that is still
// running.
void DownloadEnded() {
    auto& pool = State().downloadPool;
    if (!pool.empty()) pool.pop_front();
    StartNextDownload();
}

// Loads a bundle file of the read-only folder: a file without content counts as a failure.
platform::Promise<Media::BundlePtr> LoadLocalBundle(const std::string& path) {
    return StreamingAssets::GetAssetBundle(path).Then([](const Media::BundlePtr& bundle) {
        // The message doubles as a signal: GetAssetBundle compares it to tell a file without
        // content from one that could not be read.
        if (!bundle) throw std::runtime_error(Media::kAlreadyCached);
        return bundle;
    });
}

// The parameters are taken by value, because the routine goes on after its caller has returned and
// references would dangle at the first wait.
platform::Routine DownloadRoutine(std::string url, int32_t version, std::string assetKey,
                                  platform::Promise<Media::BundlePtr> promise) {
    // HasCurrent is asked first, as Current is of use only once a cache exists. Until it exists
    // and is ready, the routine looks again every 10 ms of real time.
    while (!platform::BundleDownloadCache::HasCurrent() || !platform::BundleDownloadCache::Current().IsReady()) {
        co_await platform::WaitRealSeconds(0.01);
    }
    platform::BundleDownloadCache::Current()
        .Load(url, version, assetKey)
        .Then([promise](const platform::BundleDownload& download) mutable {
            // An error text or a missing bundle is enough to reject, so the promise never resolves
            // with null.
            if (!download.error.empty() || !download.bundle) {
                promise.Reject(Error(download.error.empty() ? "No asset bundle was downloaded" : download.error));
            } else {
                promise.Resolve(download.bundle);
            }
        });
}

}  // namespace

// ---- Ids and addresses ----

std::optional<Media::SplittedURL> Media::GetSplittedURL(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return std::nullopt;
    std::string rest = url.substr(scheme + 3);
    // Whatever follows a second "://" is dropped, and below so is whatever follows a second "?".
    if (const size_t second = rest.find("://"); second != std::string::npos) rest = rest.substr(0, second);
    SplittedURL result;
    std::string path = rest;
    if (const size_t query = rest.find('?'); query != std::string::npos) {
        path = rest.substr(0, query);
        std::string suffix = rest.substr(query + 1);
        if (const size_t further = suffix.find('?'); further != std::string::npos) suffix = suffix.substr(0, further);
        result.suffix = suffix;
    }
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts as the start of an ending only behind the last slash, so "h.x/a" keeps its dot.
    const bool hasExtension = slash != std::string::npos && dot != std::string::npos && dot > slash;
    result.id = hasExtension ? path.substr(0, dot) : path;
    return result;
}

std::optional<Media::AssetBundleInfos> Media::GetAssetBundleInfos(const std::string& url) {
    const auto splitted = GetSplittedURL(url);
    if (!splitted) return std::nullopt;
    // The last slash parts key from id: "h/fox/7" gives the key "h/fox" and the id "7". An id
    // without a slash has no key and yields nothing.
    const size_t slash = splitted->id.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return AssetBundleInfos{splitted->id.substr(0, slash), splitted->id.substr(slash + 1)};
}

std::string Media::NormalizeUrl(const std::string& url) {
    const MediaAddressSettings& settings = MediaAddressSettings::Instance();
    std::string normalized = url;
    const auto replaceAll = [&normalized](const std::string& from, const std::string& to) {
        // An unset address must be skipped: an empty string is found at each position, and the
        // loop would not end.
        if (from.empty()) return;
        // The search goes on behind the inserted text, so a short address that contains the long
        // one is not replaced again.
        for (size_t at = normalized.find(from); at != std::string::npos; at = normalized.find(from, at + to.size())) {
            normalized.replace(at, from.size(), to);
        }
    };
    // Long and short forms of an address are brought to one spelling, so both lead to the same id
    // and the same file.
    replaceAll(settings.ProductionStorageLongAddress, settings.ProductionStorageShortAddress);
    replaceAll(settings.StagingStorageLongAddress, settings.StagingStorageShortAddress);
    return normalized;
}

std::optional<std::string> Media::IdRefusal(const std::string& id) {
    const auto refuse = [&id](const char* why) { return std::string(kRefusedId) + id + " (" + why + ")"; };
    // This test must come first, because front() and back() below need at least one character.
    if (id.empty()) return refuse("no id");
    if (id.front() == '/') return refuse("a leading \"/\"");
    // Two dots are refused wherever they stand, so a name such as "a..b" is refused too and not
    // just a parent segment.
    if (id.find("..") != std::string::npos) return refuse("\"..\"");
    if (id.find('\\') != std::string::npos) return refuse("a \"\\\"");
    if (id.find('\0') != std::string::npos) return refuse("a NUL");
    if (id.find("//") != std::string::npos || id.back() == '/') return refuse("an empty segment");
    return std::nullopt;
}

int32_t Media::AssetBundleVersion(const std::string& assetId) {
    const platform::Md5::Digest digest = platform::Md5::Of(assetId);
    // The first four digest bytes are joined with the lowest first, which gives the same number on
    // any machine. Bytes 01 00 00 80 make 0x80000001, which is -2147483647 as a signed value, so a
    // version can be negative.
    const uint32_t bits = static_cast<uint32_t>(digest[0]) | (static_cast<uint32_t>(digest[1]) << 8) |
                          (static_cast<uint32_t>(digest[2]) << 16) | (static_cast<uint32_t>(digest[3]) << 24);
    return static_cast<int32_t>(bits);
}

// ---- Images ----

platform::Promise<Media::SpritePtr> Media::GetSprite(const std::string& url, bool /*noStreamingAssetsCache*/) {
    using Result = platform::Promise<SpritePtr>;
    if (url.empty()) return Result::Rejected(Error(kMissingUrl));
    const std::string normalized = NormalizeUrl(url);
    const auto splitted = GetSplittedURL(normalized);
    if (!splitted) return Result::Rejected(Error(kWrongUrl + normalized));
    const MediaPath file = MediaPathOf(splitted->id, ".json");
    if (file.refusal) return Result::Rejected(Error(*file.refusal));
    // Settled by hand so that each failure has its own message: kNotAllowed when the file is
    // missing or unreadable, kBadImage when its content gives no sprite.
    Result sprite;
    StreamingAssets::GetObject(file.path)
        .Then([sprite, normalized](const JSONObjectPtr& json) mutable {
            if (!json) return sprite.Reject(Error(kNotAllowed + normalized));
            CachedImage image;
            image.Init(json);
            if (SpritePtr decoded = image.GetSprite()) return sprite.Resolve(decoded);
            sprite.Reject(Error(kBadImage + normalized));
        })
        .Catch([sprite, normalized](std::exception_ptr) mutable { sprite.Reject(Error(kNotAllowed + normalized)); });
    return sprite;
}

platform::Promise<Media::SpritePtr> Media::DownloadProfilePicture(const std::string& url) {
    return GetSprite(url, false);
}

platform::Promise<Media::SpritePtr> Media::DownloadProfilePictureFacebook(const std::string& facebookId) {
    // GetSplittedURL cuts the query off again, so the file looked up has an id ending in
    // "/picture".
    return GetSprite(MediaAddressSettings::Instance().ProfilePictureHost + "/" + facebookId + "/picture?type=large");
}

Media::SpritePtr Media::CacheImage(const std::string& url, const SpritePtr& sprite, bool noStreamingAssetsCache) {
    if (!sprite) return nullptr;
    const auto splitted = GetSplittedURL(url);
    if (!splitted || noStreamingAssetsCache) return sprite;
    const MediaPath file = MediaPathOf(splitted->id, ".json");
    // A refused id costs only the saving; the caller still gets its sprite back.
    if (file.refusal) {
        platform::Log::Warning(*file.refusal);
        return sprite;
    }
    CachedImage image(splitted->suffix, sprite);
    StreamingAssets::SaveObject(file.path, image.ToJSON());
    return sprite;
}

void Media::RemoveImage(const std::string& url) {
    const auto splitted = GetSplittedURL(url);
    if (!splitted) return;
    const MediaPath file = MediaPathOf(splitted->id, ".json");
    if (file.refusal) {
        platform::Log::Warning(*file.refusal);
        return;
    }
    StreamingAssets::RemoveFile(file.path);
}

platform::Promise<Media::SpritePtr> Media::DownloadInPool(const std::string& url) {
    platform::Promise<SpritePtr> promise;
    // The request is only queued here and runs when it reaches the head. It owns copies of the
    // address and the promise, since this call has returned by then.
    State().downloadPool.push_back([url, promise]() mutable {
        auto fail = [promise](const std::string& text) mutable {
            promise.Reject(std::make_exception_ptr(Backend::OrvaneError(Backend::ERROR_STATUS::UNKNOWN_ERROR, text)));
        };
        platform::Promise<platform::HttpResponse> sent;
        try {
            sent = platform::HttpClient::Current().Send(
                platform::HttpRequest::Get(url).WithTimeout(Tools::Web::WebRequest::DownloadTimeoutMs));
        } catch (const std::exception& e) {
            // When Send throws there is no response to wait for and the callback below is not
            // attached, so this branch has to reject and free the queue itself.
            fail(e.what());
            DownloadEnded();
            return;
        }
        sent.Then([promise, fail, url](const platform::HttpResponse& response) mutable {
            if (response.IsError()) {
                fail(response.error);
            } else if (SpritePtr sprite = platform::SpriteDecoder::Decode(response.body, {0.0f, 0.0f})) {
                promise.Resolve(sprite);
            } else {
                fail(kNotAnImage + url);
            }
            // One call behind the three outcomes, made after the promise is settled.
            DownloadEnded();
        });
    });
    // The running download stays in the queue, so a size of 1 means that nothing was running
    // before this push. A second request makes it 2 and waits for DownloadEnded.
    if (State().downloadPool.size() == 1) StartNextDownload();
    return promise;
}

// ---- Asset bundles ----

void Media::Init() {
    MediaState& state = State();
    // The saved table is read once. Reading it again on each GetAssetBundle call could put older
    // ids over newer ones.
    if (state.initialized) return;
    state.initialized = true;
    if (const JSONObjectPtr versions = DataCache::GetJSONObject(ASSET_VERSIONS_CACHE_KEY)) {
        for (const auto& [key, id] : versions->Members()) state.versions[key] = id->Value();
    }
}

const std::map<std::string, std::string>& Media::ASSET_BUNDLE_VERSIONS() {
    return State().versions;
}

void Media::CacheAssetBundle(const std::string& assetKey, const std::string& assetId, const BundlePtr& bundle) {
    MediaState& state = State();
    state.bundles[assetKey] = bundle;
    state.versions[assetKey] = assetId;
    // The table is saved whole, as one object. Init must therefore have run before, or the entries
    // of earlier runs would be missing from what is written.
    auto versions = JSONObject::Make();
    for (const auto& [key, id] : state.versions) versions->Add(key, id);
    DataCache::CacheJSONObject(ASSET_VERSIONS_CACHE_KEY, versions, -1, TIME_UNIT::Milliseconds, false);
}

platform::Promise<Media::BundlePtr> Media::DownloadAssetBundle(const std::string& url, const std::string& assetId,
                                                               const std::string& assetKey) {
    platform::Promise<BundlePtr> promise;
    // The routine gets a copy of the promise returned here and settles it later. The version comes
    // from the asset id alone, so the same id asks for the same version again.
    MainThreadExecutor::ExecuteRoutine(DownloadRoutine(url, AssetBundleVersion(assetId), assetKey, promise));
    return promise;
}

platform::Promise<Media::BundlePtr> Media::GetAssetBundle(const std::string& url) {
    using Result = platform::Promise<BundlePtr>;
    if (url.empty()) return Result::Rejected(Error(kMissingUrl));
    const std::string normalized = NormalizeUrl(url);
    Init();
    const auto infos = GetAssetBundleInfos(normalized);
    if (!infos) return Result::Rejected(Error(kWrongUrl + normalized));
    const MediaPath file = MediaPathOf(infos->assetKey + "/" + infos->assetId, ".assetbundle");
    if (file.refusal) return Result::Rejected(Error(*file.refusal));

    MediaState& state = State();
    const std::string assetKey = infos->assetKey;
    const std::string assetId = infos->assetId;
    // The look-up ignores the id: once "h/fox/7" is loaded, a request for "h/fox/8" gets that same
    // bundle until RemoveAssetBundleVersionName drops the key.
    if (auto loaded = state.bundles.find(assetKey); loaded != state.bundles.end()) {
        return Result::Resolved(loaded->second);
    }
    if (auto started = state.bundlePromises.find(assetKey); started != state.bundlePromises.end()) {
        return started->second;
    }
    Result load;
    // Registered before the load starts, so a request made in the meantime finds this promise and
    // starts no second load.
    state.bundlePromises.emplace(assetKey, load);
    // The second local place uses just the last part of the key: "h/fox" looks for
    // "fox.assetbundle".
    const std::string fallback = "AssetBundles/Android/" + LastSegment(assetKey) + ".assetbundle";
    LoadLocalBundle(file.path)
        .Catch([fallback](std::exception_ptr error) -> Result {
            // A file without content goes straight to the download; another error tries the second
            // local place first.
            if (platform::ErrorMessage(error) == kAlreadyCached) return Result::Rejected(error);
            return LoadLocalBundle(fallback);
        })
        .Then([load, assetKey, assetId](const BundlePtr& bundle) mutable {
            // The bundle is recorded before the promise resolves, so whoever was waiting already
            // finds it in the shared state.
            CacheAssetBundle(assetKey, assetId, bundle);
            load.Resolve(bundle);
        })
        .Catch([load, normalized, assetKey, assetId](std::exception_ptr) mutable {
            // Reached when the local attempts have failed. The outer promise now follows the
            // download, and its error is the one the caller sees.
            DownloadAssetBundle(normalized, assetId, assetKey)
                .Then([assetKey, assetId](const BundlePtr& bundle) {
                    CacheAssetBundle(assetKey, assetId, bundle);
                    return bundle;
                })
                .Then([load](const BundlePtr& bundle) mutable { load.Resolve(bundle); })
                .Catch([load](std::exception_ptr error) mutable { load.Reject(error); });
        });
    return load;
}

void Media::RemoveAssetBundleVersionName(const std::string& assetKey) {
    MediaState& state = State();
    if (auto loaded = state.bundles.find(assetKey); loaded != state.bundles.end()) {
        if (loaded->second) loaded->second->Unload(true);
        state.bundles.erase(loaded);
    }
    // The promise must go together with the bundle, or the next GetAssetBundle would answer with
    // the bundle that was just unloaded.
    state.bundlePromises.erase(assetKey);
    if (platform::BundleDownloadCache::HasCurrent()) {
        platform::BundleDownloadCache::Current().ClearAllCachedVersions(assetKey);
    }
}

// ---- JSON documents ----

platform::Promise<Media::JSONObjectPtr> Media::GetJSONFile(const std::string& url) {
    using Result = platform::Promise<JSONObjectPtr>;
    const auto infos = GetAssetBundleInfos(url);
    if (!infos) return Result::Rejected(Error(kWrongUrl + url));
    const MediaPath file = MediaPathOf(infos->assetKey + "/" + infos->assetId, ".json");
    if (file.refusal) return Result::Rejected(Error(*file.refusal));
    const std::string path = file.path;
    Result document;
    StreamingAssets::GetObject(path)
        .Then([](const JSONObjectPtr& json) {
            // Throwing turns a null document into a failed read, so both take the download branch
            // below.
            if (!json) throw std::runtime_error("no document");
            return json;
        })
        .Then([document](const JSONObjectPtr& json) mutable { document.Resolve(json); })
        .Catch([document, url, path](std::exception_ptr) mutable {
            Tools::Web::WebRequest::DownloadTextFile(url)
                .Then([path](const std::string& text) {
                    JSONObjectPtr json;
                    try {
                        json = JSONNode::Parse(text)->AsObject();
                    } catch (const std::exception&) {
                    }
                    // Text that does not parse leaves json null and ends here, with the same error
                    // as JSON that is not an object.
                    if (!json) throw std::runtime_error(kNotAnObject);
                    // Saved under the path that the next call for this address reads first.
                    StreamingAssets::SaveObject(path, json);
                    return json;
                })
                .Then([document](const JSONObjectPtr& json) mutable { document.Resolve(json); })
                .Catch([document](std::exception_ptr error) mutable { document.Reject(error); });
        });
    return document;
}

}  // namespace Orvane::Services::DevTools
