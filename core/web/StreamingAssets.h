#pragma once
// Reads the app's read-only data files (the content folder) as text, bytes, JSON arrays, JSON objects or asset
// bundles. Outside PRODUCTION a plain file name (one without '/', other than "workspace_settings.json" and
// "symbols.json") is looked for with the environment's name and '_' in front: under STAGE "shop_catalogue.json" is
// read as "STAGE_shop_catalogue.json". A data file read as an object holds a JSON array whose first element is the
// object.
//
// Every read returns its promise at once and reads in a routine on the main-thread executor's object, at the
// executor's next per-frame run. A missing file rejects with "Cannot find " + full path + "."; a path that is
// absolute or holds a ".." segment is refused, so a name from data can never leave the folder. When the folder is
// given as a URL (it holds "://"), files are fetched with a GET, and a reply that is not 2xx counts as missing.
// The folder is read-only: the save and write operations build nothing on disk.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/workspace/WorkspaceEnvironment.h"
#include "platform/async/Promise.h"
#include "platform/content/AssetBundle.h"
#include "platform/json/JSON.h"
#include "platform/routine/Routine.h"

namespace Orvane::Tools::Engine {

class StreamingAssets {
public:
    using ENVIRONMENT = WorkspaceEnvironment::ENVIRONMENT;
    using Environment = std::optional<ENVIRONMENT>;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using Bytes = std::vector<uint8_t>;
    using BundlePtr = std::shared_ptr<platform::AssetBundle>;

    StreamingAssets() = delete;

    static platform::Promise<std::string> GetFile(const std::string& pathInStreamingAsset,
                                                  Environment environment = {});
    static platform::Promise<Bytes> GetFileBytes(const std::string& pathInStreamingAsset, Environment environment = {});
    // The file's text parsed as an array: nothing when the document is not one; text that is not JSON rejects with
    // the parser's error, and a failure to read passes on unchanged.
    static platform::Promise<JSONArrayPtr> GetArray(const std::string& path, Environment environment = {});
    // The first element of GetArray as an object; nothing for a missing or empty array (or a bare object).
    static platform::Promise<JSONObjectPtr> GetObject(const std::string& path, Environment environment = {});
    // The file under the folder as it is named (no environment rule), as a bundle named after the file that holds
    // the file's bytes (a std::vector<uint8_t>) under that name; an empty file gives nothing.
    static platform::Promise<BundlePtr> GetAssetBundle(const std::string& pathInStreamingAsset);

    // The file name to look for.
    static std::string GetStreamingAssetPath(const std::string& path, Environment environment = {});
    // Whether the name is used unchanged in every environment.
    static bool NeedProdKey(const std::string& path, Environment environment = {});

    // Deletes the (environment-named) file when it is a plain file in the folder; a refused path is logged and
    // nothing is deleted.
    static void RemoveFile(const std::string& path, Environment environment = {});
    // No effect in the running app: the shipped files are read-only.
    static void SaveArray(const std::string& path, const JSONArrayPtr& array, Environment environment = {});
    static void SaveObject(const std::string& path, const JSONObjectPtr& object, Environment environment = {});
    static void WriteFile(const std::string& path, std::string_view content, Environment environment = {});
    static void WriteFile(const std::string& path, std::span<const uint8_t> content, Environment environment = {});
    // Nothing while the app runs (there is no writable copy of the folder).
    static std::optional<std::string> _getFilePath(const std::string& path, Environment environment = {});

    static platform::Routine RoutineLoadFile(std::string path, platform::Promise<std::string> promise,
                                             Environment environment = {});
    static platform::Routine RoutineLoadFileBytes(std::string path, platform::Promise<Bytes> promise,
                                                  Environment environment = {});
    static platform::Routine RoutineLoadAssetBundle(std::string path, platform::Promise<BundlePtr> promise);

    // The folder (or URL) the files are read from: the one set here, else the shared content library's folder.
    static std::string StreamingAssetsPath();
    // Tools and tests point the reader elsewhere; nothing goes back to the content folder.
    static void SetStreamingAssetsPath(std::optional<std::string> path);

    // Why a name from outside may not be read or removed, or nothing when it may.
    static std::optional<std::string> PathRefusal(std::string_view name);
};

}  // namespace Orvane::Tools::Engine
