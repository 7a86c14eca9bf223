/*
 * Holds a chest together with the products its opening granted. The base class reads and writes
 * the chest's own keys, and this code adds the content.
 */
#include "metagame/rewards/chests/OpenChest.h"

#include "core/json/JSONExtensions.h"
#include "metagame/shop/ShopCategory.h"

namespace Orvane::Services::MetaGame::Chest {

using Tools::Extensions::JSONExtensions;

OpenChest::OpenChest(const ChestProduct& chest, std::vector<Shop::OfferedProductPtr> content) {
    auto category = chest.Category.lock();
    // The qualified call bypasses this class's Init, which would look for a "chest" object while
    // ToJSON puts the keys at the top level.
    ChestProduct::Init(chest.ToJSON(), category.get(), false);
    Content = std::move(content);
}

void OpenChest::Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) {
    if (!json) return;
    ChestProduct::Init((*json)["chest"].AsObject(), category, isAdmin);
    Content = JSONExtensions::ConvertIntoList<Shop::OfferedProduct>((*json)["content"].AsArray());
}

OpenChest::JSONObjectPtr OpenChest::ToJSON() const {
    auto json = ChestProduct::ToJSON();
    json->Set("content", JSONExtensions::ConvertIntoJSONArray(Content));
    return json;
}

}  // namespace Orvane::Services::MetaGame::Chest
