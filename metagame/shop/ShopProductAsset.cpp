/*
 * Converts one product asset between its JSON form and its fields. The ReadPlace overload of Init
 * does the reading, and ToJSON leaves out zero sizes and absent addresses.
 */
#include "metagame/shop/ShopProductAsset.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONObject;

void ShopProductAsset::Init(const JSONObjectPtr& json, const std::string& id) {
    // Set before reading, so the id is kept even when json is null. ToJSON does not write it: the
    // owning product's map key carries it.
    AssetId = id;
    Init(json, ReadPlace{});
}

void ShopProductAsset::Init(const JSONObjectPtr& json, const ReadPlace& place) {
    if (!json) return;
    Width = CatalogueJSON::Int(*json, "width", place);
    Height = CatalogueJSON::Int(*json, "height", place);
    URLJson = CatalogueJSON::OptionalText(*json, "json");
    URLImage = CatalogueJSON::OptionalText(*json, "image");
    URLAssetBundle = CatalogueJSON::OptionalText(*json, "assetbundle");
}

ShopProductAsset::JSONObjectPtr ShopProductAsset::ToJSON() const {
    auto json = JSONObject::Make();
    if (Width != 0) json->Set("width", FromObject(Width));
    if (Height != 0) json->Set("height", FromObject(Height));
    if (URLJson) json->Set("json", FromObject(*URLJson));
    if (URLImage) json->Set("image", FromObject(*URLImage));
    if (URLAssetBundle) json->Set("assetbundle", FromObject(*URLAssetBundle));
    return json;
}

}  // namespace Orvane::Services::MetaGame::Shop
