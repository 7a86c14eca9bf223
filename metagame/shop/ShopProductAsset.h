#pragma once
// One asset of a product (an image, an asset bundle or a JSON document, by address) and its size. The addresses are
// kept as given; fetching them is the media cache's work.

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "metagame/shop/CatalogueJSON.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProductAsset : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    void Init(const JSONObjectPtr& json) override { Init(json, ReadPlace{}); }
    // The id is the key under which the product holds the asset.
    void Init(const JSONObjectPtr& json, const std::string& id) override;
    void Init(const JSONObjectPtr& json, const ReadPlace& place);
    // "width" and "height" when not 0, then each address that is present.
    JSONObjectPtr ToJSON() const override;

    bool HasJSON() const { return URLJson.has_value(); }
    bool HasImage() const { return URLImage.has_value(); }
    bool HasAssetBundle() const { return URLAssetBundle.has_value(); }

    std::string AssetId;
    int32_t Width = 0;
    int32_t Height = 0;
    std::optional<std::string> URLJson;
    std::optional<std::string> URLImage;
    std::optional<std::string> URLAssetBundle;
};

}  // namespace Orvane::Services::MetaGame::Shop
