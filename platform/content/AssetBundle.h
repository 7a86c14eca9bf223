#pragma once
// A named set of assets of any kind (sprites, materials, clips, settings...), as the engine's asset bundles ship
// them: whoever builds the bundle adds assets under names, and code loads them by name and type, at once or as a
// request that completes in a later frame. A load gives the asset only as the type it was added as. Once unloaded a
// bundle gives nothing more. Main thread only.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A load started by AssetBundle::LoadAssetAsync: done from the next frame of the current host on (at once without
// a host), the asset readable once done.
class AssetBundleRequest {
public:
    AssetBundleRequest(std::string assetName, std::any asset);

    const std::string& AssetName() const { return _assetName; }
    bool IsDone() const;
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Null until done, and when the asset is not a T.
    template <class T>
    std::shared_ptr<T> Asset() const {
        if (!IsDone()) return nullptr;
        const auto* held = std::any_cast<std::shared_ptr<T>>(&_asset);
        return held ? *held : nullptr;
    }

private:
    std::string _assetName;
    std::any _asset;  // std::shared_ptr<T> of the type it was added as
    bool _hasHost;
    int64_t _startFrame;
};

class AssetBundle {
public:
    explicit AssetBundle(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // Replaces an asset of the same name.
    template <class T>
    void Add(std::string assetName, std::shared_ptr<T> asset) {
        _assets.insert_or_assign(std::move(assetName), std::any(std::move(asset)));
    }
    bool Contains(std::string_view assetName) const { return _assets.find(assetName) != _assets.end(); }
    bool IsLoaded() const { return !_unloaded; }
    // In name order.
    std::vector<std::string> GetAllAssetNames() const;

    // Null when there is no asset of that name or it was added as another type.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        auto found = _assets.find(assetName);
        if (found == _assets.end()) return nullptr;
        const auto* held = std::any_cast<std::shared_ptr<T>>(&found->second);
        if (held) _loaded.insert_or_assign(found->first, found->second);
        return held ? *held : nullptr;
    }
    // A request for the asset of that name (one whose asset stays null when there is none).
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName) const;

    // The bundle lets go of its assets and answers no more loads. The assets already loaded from it stay with the
    // bundle (as the engine leaves them in memory) unless unloadAllLoadedObjects, which lets go of them too; either
    // way a caller that holds one keeps it.
    void Unload(bool unloadAllLoadedObjects);
    // The loaded assets the bundle still holds.
    size_t LoadedAssetCount() const { return _loaded.size(); }

private:
    std::string _name;
    std::map<std::string, std::any, std::less<>> _assets;
    // Those handed out by a load, by name.
    mutable std::map<std::string, std::any, std::less<>> _loaded;
    bool _unloaded = false;
};

}  // namespace platform
