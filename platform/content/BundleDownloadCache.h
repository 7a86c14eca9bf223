#pragma once
// The engine's versioned download cache of asset bundles: a bundle asked for by address and version number is served
// from the data folder when that version of it was downloaded before, and otherwise downloaded through the HTTP client
// (so over verified TLS, plain HTTP only to a loopback host) and kept there. Versions are kept per bundle name, the
// address's last path segment unless the caller names the bundle, and a name's versions can be cleared together.
// A bundle holds the downloaded bytes (a std::vector<uint8_t>) under the bundle's file name, as bundles read from the
// read-only folder do. Main thread only; the run makes one over its data folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Promise.h"
#include "platform/content/AssetBundle.h"
#include "platform/files/DataFolder.h"

namespace platform {

// The outcome of one load: a bundle, or the failure text (the HTTP client's, or kEmptyBundle).
struct BundleDownload {
    std::shared_ptr<AssetBundle> bundle;
    std::string error;
};

class BundleDownloadCache {
public:
    static constexpr const char* kFolder = "BundleCache";
    static constexpr std::string_view kEmptyBundle = "The downloaded asset bundle is empty";

    // Keeps its files in `folder` of the data folder, made here; the cache is not ready when that fails.
    explicit BundleDownloadCache(const DataFolder& data, std::filesystem::path folder = kFolder);

    bool IsReady() const { return _ready; }

    // Always resolves. A kept version resolves at once; otherwise the download settles it from a later Poll of the
    // client. A failed download keeps nothing.
    Promise<BundleDownload> Load(const std::string& url, int32_t version, std::optional<std::string> name = {});
    bool IsVersionCached(const std::string& name, int32_t version) const;
    // Forgets every kept version of the name; false when none was kept.
    bool ClearAllCachedVersions(std::string_view name);

    // The address's last path segment, without query or fragment.
    static std::string BundleNameOf(std::string_view url);

    // The run's cache; throws std::logic_error when none is set.
    static BundleDownloadCache& Current();
    static bool HasCurrent();
    static void SetCurrent(BundleDownloadCache* cache);

private:
    // Where a name's versions live: every byte outside [A-Za-z0-9_-] is written %XX, so a name from an address is
    // always one plain folder name.
    std::filesystem::path NameFolder(std::string_view name) const;
    std::filesystem::path VersionFile(std::string_view name, int32_t version) const;

    DataFolder _data;
    std::filesystem::path _folder;
    bool _ready = false;
};

}  // namespace platform
