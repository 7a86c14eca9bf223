/*
 * Reads, writes and merges a shop product that also carries a list of references to other
 * products, with ShopProduct handling the common keys before Content is touched.
 */
#include "metagame/shop/ShopProductPack.h"

#include "core/json/JSONExtensions.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONObject;

void ShopProductPack::Init(const JSONObjectPtr& json, ShopCategory* category, bool isAdmin) {
    ShopProduct::Init(json, category, isAdmin);
    if (!json) return;
    // Clearing before the array is looked for means an object without "content" empties the list,
    // while a null object leaves it alone.
    Content.clear();
    const Libs::JSON::JSONArrayPtr content = (*json)["content"].AsArray();
    if (!content) return;
    for (const auto& element : content->Items()) {
        if (!element || !element->IsObject()) {
            CatalogueJSON::Warn(Place().Describe("content") + ": an element that is not an object is left out");
            continue;
        }
        Content.push_back(std::make_shared<ShopProductRef>(element->AsObject()));
    }
}

ShopProductPack::JSONObjectPtr ShopProductPack::ToJSON() const {
    auto json = JSONObject::Make();
    WriteInto(*json);
    json->Set("content", Tools::Extensions::JSONExtensions::ConvertIntoJSONArray(Content));
    return json;
}

bool ShopProductPack::Update(const JSONBasedClassPtr& other, bool keepUserData) {
    if (!ShopProduct::Update(other, keepUserData)) return false;
    // Self is excluded because clearing Content would empty the very list being copied. Each
    // reference is rebuilt from its JSON, so the two packs share none.
    if (auto pack = std::dynamic_pointer_cast<ShopProductPack>(other); pack && pack.get() != this) {
        Content.clear();
        for (const auto& reference : pack->Content)
            if (reference) Content.push_back(std::make_shared<ShopProductRef>(reference->ToJSON()));
    }
    return true;
}

}  // namespace Orvane::Services::MetaGame::Shop
