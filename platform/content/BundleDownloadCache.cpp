/*
 * Serves asset bundles by address and version, from files kept in the data folder or else by
 * download. Load maps the bundle name and version to a file, reads it when it exists, and
 * otherwise sends a request whose reply handler writes that same file for the next time. File
 * trouble is logged rather than passed on, so a broken cache costs a download and not the bundle.
 */
#include "platform/content/BundleDownloadCache.h"

#include <exception>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace platform {

namespace {

// Not owned: whoever sets a cache must clear it before that cache is destroyed.
BundleDownloadCache* s_current = nullptr;

std::shared_ptr<AssetBundle> BundleOf(const std::string& fileName, std::vector<uint8_t> bytes) {
    auto bundle = std::make_shared<AssetBundle>(fileName);
    bundle->Add(fileName, std::make_shared<std::vector<uint8_t>>(std::move(bytes)));
    return bundle;
}

}  // namespace

BundleDownloadCache::BundleDownloadCache(const DataFolder& data, std::filesystem::path folder)
    : _data(data.Root()), _folder(std::move(folder)) {
    try {
        _data.CreateDirectories(_folder);
        _ready = true;
    } catch (const std::exception& e) {
        Log::Error(std::string("The asset bundle cache cannot be made: ") + e.what());
    }
}

std::string BundleDownloadCache::BundleNameOf(std::string_view url) {
    // The query is cut off before the last slash is sought, as it may hold slashes itself:
    // "packs/icons.bundle?from=a/b" gives "icons.bundle". An address ending in a slash gives an
    // empty name.
    const size_t end = url.find_first_of("?#");
    std::string_view path = url.substr(0, end);
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::filesystem::path BundleDownloadCache::NameFolder(std::string_view name) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (unsigned char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        // "icons.bundle" becomes "icons%2Ebundle" and ".." becomes "%2E%2E", which no longer
        // climbs a folder. A '%' is itself escaped, so two different names never share an escaped
        // form.
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    // An empty name would otherwise make the cache folder itself the name's folder, and clearing
    // that name would remove every bundle. No other name escapes to a lone '%'.
    if (escaped.empty()) escaped.push_back('%');
    return _folder / escaped;
}

std::filesystem::path BundleDownloadCache::VersionFile(std::string_view name, int32_t version) const {
    return NameFolder(name) / (std::to_string(version) + ".bundle");
}

bool BundleDownloadCache::IsVersionCached(const std::string& name, int32_t version) const {
    return _data.Exists(VersionFile(name, version));
}

Promise<BundleDownload> BundleDownloadCache::Load(const std::string& url, int32_t version,
                                                  std::optional<std::string> name) {
    const std::string fileName = BundleNameOf(url);
    // A given name decides only where the file is kept; the bundle and the asset in it carry the
    // address's file name either way.
    const std::string bundleName = name.value_or(fileName);
    const std::filesystem::path file = VersionFile(bundleName, version);
    if (_data.Exists(file)) {
        try {
            return Promise<BundleDownload>::Resolved({BundleOf(fileName, _data.ReadBytes(file)), {}});
        } catch (const std::exception& e) {
            Log::Warning(std::string("A cached asset bundle cannot be read, it is downloaded again: ") + e.what());
        }
    }
    // The folder is copied, not the cache, so a reply that arrives while the run ends finds what it writes to.
    DataFolder data(_data.Root());
    const std::filesystem::path folder = NameFolder(bundleName);
    return HttpClient::Current()
        .Send(HttpRequest::Get(url))
        .Then([data, folder, file, fileName](const HttpResponse& response) mutable {
            if (response.IsError()) return BundleDownload{nullptr, response.error};
            if (response.body.empty()) return BundleDownload{nullptr, std::string(kEmptyBundle)};
            try {
                data.CreateDirectories(folder);
                data.WriteBytes(file, response.body);
            } catch (const std::exception& e) {
                // The bytes are already in memory, so the load still succeeds and only the kept
                // copy is missing.
                Log::Warning(std::string("A downloaded asset bundle cannot be kept: ") + e.what());
            }
            return BundleDownload{BundleOf(fileName, response.body), {}};
        });
}

bool BundleDownloadCache::ClearAllCachedVersions(std::string_view name) {
    try {
        // Removing the folder takes all versions at once. A failure also answers false, told apart
        // from "none kept" only by the warning.
        return _data.Remove(NameFolder(name));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Cached asset bundle versions cannot be cleared: ") + e.what());
        return false;
    }
}

BundleDownloadCache& BundleDownloadCache::Current() {
    if (!s_current) throw std::logic_error("No asset bundle cache is set");
    return *s_current;
}

bool BundleDownloadCache::HasCurrent() {
    return s_current != nullptr;
}

void BundleDownloadCache::SetCurrent(BundleDownloadCache* cache) {
    s_current = cache;
}

}  // namespace platform
