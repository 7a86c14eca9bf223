/*
 * Answers bundle loads from an in-memory map and delays an asynchronous result by a frame through
 * the host's frame count.
 */
#include "platform/content/AssetBundle.h"

#include "platform/loop/Host.h"

namespace platform {

AssetBundleRequest::AssetBundleRequest(std::string assetName, std::any asset)
    : _assetName(std::move(assetName)), _asset(std::move(asset)) {
    const Host* host = Host::TryCurrent();
    _hasHost = host != nullptr;
    _startFrame = host ? host->FrameCount() : 0;
}

bool AssetBundleRequest::IsDone() const {
    if (!_hasHost) return true;
    const Host* host = Host::TryCurrent();
    // A request made in frame 10 is done from frame 11 on. If the host has gone meanwhile it
    // counts as done, so nobody waits forever.
    return !host || host->FrameCount() > _startFrame;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(_assets.size());
    for (const auto& [name, asset] : _assets) names.push_back(name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _unloaded = true;
    _assets.clear();
    if (unloadAllLoadedObjects) _loaded.clear();
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName) const {
    // The asset is looked up now and copied into the request, so a later Unload does not take it
    // away.
    auto found = _assets.find(assetName);
    if (found != _assets.end()) _loaded.insert_or_assign(found->first, found->second);
    return std::make_shared<AssetBundleRequest>(std::string(assetName),
                                                found == _assets.end() ? std::any() : found->second);
}

}  // namespace platform
