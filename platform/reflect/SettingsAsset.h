#pragma once
// Base of settings assets: plain objects of authored values, loaded from content/resources/<path>.json by
// Resources::Load and shared by everyone who loads the same path. A type registers itself with
// SKYDASH_REGISTER_ASSET and lists its fields in Reflect, like a component.

#include <string>

namespace platform {

class SettingsAsset {
public:
    SettingsAsset() = default;
    SettingsAsset(const SettingsAsset&) = default;
    SettingsAsset& operator=(const SettingsAsset&) = default;
    virtual ~SettingsAsset() = default;

    // The last part of the path it was loaded from ("ConsoleTagEnablerObject"); empty for one made in memory.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;
};

}  // namespace platform
