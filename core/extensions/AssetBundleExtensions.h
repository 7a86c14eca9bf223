#pragma once
// Loads from an asset bundle that first ask whether the bundle has the name, so that callers branch on a bool
// instead of testing for null (media and shop code try a bundle, then fall back to built-in assets).

#include <memory>
#include <string_view>

#include "platform/content/AssetBundle.h"

namespace Orvane::Tools::Extensions {

class AssetBundleExtensions {
public:
    // False and null when there is no bundle or it lacks the name; otherwise true, with the asset loaded by name
    // (null when it is not a T).
    template <class T>
    static bool TryGetObject(const platform::AssetBundle* bundle, std::string_view name, std::shared_ptr<T>& asset) {
        asset = nullptr;
        if (!bundle || !bundle->Contains(name)) return false;
        asset = bundle->LoadAsset<T>(name);
        return true;
    }
    // False and null as above; otherwise true with a started asynchronous load.
    static bool TryGetObjectAsync(const platform::AssetBundle* bundle, std::string_view name,
                                  std::shared_ptr<platform::AssetBundleRequest>& request) {
        request = nullptr;
        if (!bundle || !bundle->Contains(name)) return false;
        request = bundle->LoadAssetAsync(name);
        return true;
    }
};

}  // namespace Orvane::Tools::Extensions
