#include "core/web/StreamingAssets.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "core/web/PendingResponse.h"
#include "platform/content/ContentLibrary.h"
#include "platform/files/Folder.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"

namespace Orvane::Tools::Engine {

using Libs::JSON::JSONNode;

namespace {

std::mutex s_pathMutex;
std::optional<std::string> s_path;

bool IsUrl(std::string_view path) {
    return path.find("://") != std::string_view::npos;
}

std::string FullPath(const std::string& root, const std::string& name) {
    return root + "/" + name;
}

std::exception_ptr CannotFind(const std::string& fullPath) {
    return std::make_exception_ptr(std::runtime_error("Cannot find " + fullPath + "."));
}

using Resolver = std::function<void(StreamingAssets::Bytes)>;
using Rejecter = std::function<void(std::exception_ptr)>;

// Reads `name` under the folder and hands the bytes or the failure on; shared by every loading routine.
platform::Routine Load(std::string name, Resolver resolve, Rejecter reject) {
    const std::string root = StreamingAssets::StreamingAssetsPath();
    const std::string fullPath = FullPath(root, name);
    if (auto refusal = StreamingAssets::PathRefusal(name)) {
        reject(std::make_exception_ptr(std::runtime_error(*refusal)));
        co_return;
    }
    if (IsUrl(root)) {
        const Web::PendingResponse pending(
            platform::HttpRequest::Get(fullPath).WithTimeout(platform::HttpClient::DefaultTimeoutMs));
        platform::WaitUntil arrived = pending.Arrived();
        co_await std::move(arrived);
        const platform::HttpResponse& response = pending.Response();
        if (response.IsNetworkError()) {
            reject(std::make_exception_ptr(std::runtime_error(response.error)));
        } else if (response.status < 200 || response.status > 299) {
            // An error page is not the file.
            reject(CannotFind(fullPath));
        } else {
            resolve(response.body);
        }
        co_return;
    }
    const platform::Folder folder{std::filesystem::path(root)};
    std::error_code error;
    std::filesystem::path file;
    try {
        file = folder.Resolve(name);
    } catch (const std::exception&) {
        reject(std::current_exception());
        co_return;
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        reject(CannotFind(fullPath));
        co_return;
    }
    try {
        resolve(folder.ReadBytes(name));
    } catch (const std::exception&) {
        reject(std::current_exception());
    }
}

template <class T>
Rejecter RejectInto(platform::Promise<T> promise) {
    return [promise](std::exception_ptr error) mutable { promise.Reject(std::move(error)); };
}

}  // namespace

// ---- Where and what ----

std::string StreamingAssets::StreamingAssetsPath() {
    {
        std::lock_guard lock(s_pathMutex);
        if (s_path) return *s_path;
    }
    return platform::ContentLibrary::Shared()->Folder().Root().string();
}

void StreamingAssets::SetStreamingAssetsPath(std::optional<std::string> path) {
    std::lock_guard lock(s_pathMutex);
    s_path = std::move(path);
}

std::optional<std::string> StreamingAssets::PathRefusal(std::string_view name) {
    const std::string why = "The path '" + std::string(name) + "' leaves the read-only data folder";
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return why;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return why;
        start = end + 1;
    }
    return std::nullopt;
}

bool StreamingAssets::NeedProdKey(const std::string& path, Environment) {
    return path.find('/') != std::string::npos || path == "workspace_settings.json" || path == "symbols.json";
}

std::string StreamingAssets::GetStreamingAssetPath(const std::string& path, Environment environment) {
    if (NeedProdKey(path, environment)) return path;
    const ENVIRONMENT resolved = WorkspaceEnvironment::Resolve(environment);
    if (resolved == ENVIRONMENT::PRODUCTION) return path;
    return std::string(WorkspaceEnvironment::Name(resolved)) + "_" + path;
}

// ---- Reading ----

// Each child routine is made before its co_await: g++ 12 destroys the captures of a lambda written inside a co_await
// expression twice.
platform::Routine StreamingAssets::RoutineLoadFileBytes(std::string path, platform::Promise<Bytes> promise,
                                                        Environment environment) {
    Resolver resolve = [promise](Bytes bytes) mutable { promise.Resolve(std::move(bytes)); };
    platform::Routine load = Load(GetStreamingAssetPath(path, environment), std::move(resolve), RejectInto(promise));
    co_await std::move(load);
}

platform::Routine StreamingAssets::RoutineLoadFile(std::string path, platform::Promise<std::string> promise,
                                                   Environment environment) {
    Resolver resolve = [promise](Bytes bytes) mutable { promise.Resolve(std::string(bytes.begin(), bytes.end())); };
    platform::Routine load = Load(GetStreamingAssetPath(path, environment), std::move(resolve), RejectInto(promise));
    co_await std::move(load);
}

platform::Routine StreamingAssets::RoutineLoadAssetBundle(std::string path, platform::Promise<BundlePtr> promise) {
    const std::string name = std::filesystem::path(path).filename().string();
    Resolver resolve = [promise, name](Bytes bytes) mutable {
        if (bytes.empty()) {
            promise.Resolve(nullptr);
            return;
        }
        // Bundle files are not unpacked here: the bundle holds the file's bytes under the file's name.
        auto bundle = std::make_shared<platform::AssetBundle>(name);
        bundle->Add(name, std::make_shared<Bytes>(std::move(bytes)));
        promise.Resolve(std::move(bundle));
    };
    platform::Routine load = Load(path, std::move(resolve), RejectInto(promise));
    co_await std::move(load);
}

platform::Promise<std::string> StreamingAssets::GetFile(const std::string& pathInStreamingAsset,
                                                        Environment environment) {
    platform::Promise<std::string> promise;
    MainThreadExecutor::ExecuteRoutine(RoutineLoadFile(pathInStreamingAsset, promise, environment));
    return promise;
}

platform::Promise<StreamingAssets::Bytes> StreamingAssets::GetFileBytes(const std::string& pathInStreamingAsset,
                                                                        Environment environment) {
    platform::Promise<Bytes> promise;
    MainThreadExecutor::ExecuteRoutine(RoutineLoadFileBytes(pathInStreamingAsset, promise, environment));
    return promise;
}

platform::Promise<StreamingAssets::BundlePtr> StreamingAssets::GetAssetBundle(const std::string& pathInStreamingAsset) {
    platform::Promise<BundlePtr> promise;
    MainThreadExecutor::ExecuteRoutine(RoutineLoadAssetBundle(pathInStreamingAsset, promise));
    return promise;
}

platform::Promise<StreamingAssets::JSONArrayPtr> StreamingAssets::GetArray(const std::string& path,
                                                                           Environment environment) {
    return GetFile(path, environment).Then([](const std::string& text) -> JSONArrayPtr {
        return JSONNode::Parse(text)->AsArray();
    });
}

platform::Promise<StreamingAssets::JSONObjectPtr> StreamingAssets::GetObject(const std::string& path,
                                                                             Environment environment) {
    return GetArray(path, environment).Then([](const JSONArrayPtr& array) -> JSONObjectPtr {
        if (!array || array->Count() == 0) return nullptr;
        auto first = array->GetNode(0);
        return first ? first->AsObject() : nullptr;
    });
}

// ---- Removing and the read-only writers ----

void StreamingAssets::RemoveFile(const std::string& path, Environment environment) {
    const std::string root = StreamingAssetsPath();
    if (IsUrl(root)) return;
    const std::string name = GetStreamingAssetPath(path, environment);
    if (auto refusal = PathRefusal(name)) {
        platform::Log::Warning(*refusal);
        return;
    }
    try {
        const std::filesystem::path file = platform::Folder(std::filesystem::path(root)).Resolve(name);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) std::filesystem::remove(file, error);
    } catch (const std::exception& e) {
        platform::Log::Warning(e.what());
    }
}

void StreamingAssets::SaveArray(const std::string&, const JSONArrayPtr& array, Environment) {
    // Only the text is built, as the editor's writer would; nothing reaches the folder.
    [[maybe_unused]] const std::string text = array ? array->ToString() : std::string("[]");
}

void StreamingAssets::SaveObject(const std::string& path, const JSONObjectPtr& object, Environment environment) {
    auto array = Libs::JSON::JSONArray::Make();
    array->Add(object);
    SaveArray(path, array, environment);
}

void StreamingAssets::WriteFile(const std::string&, std::string_view, Environment) {}

void StreamingAssets::WriteFile(const std::string&, std::span<const uint8_t>, Environment) {}

std::optional<std::string> StreamingAssets::_getFilePath(const std::string&, Environment) {
    return std::nullopt;
}

}  // namespace Orvane::Tools::Engine
