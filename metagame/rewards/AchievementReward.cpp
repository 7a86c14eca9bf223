/*
 * Reads the outcome of a claim from JSON and writes it back.
 */
#include "metagame/rewards/AchievementReward.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

void AchievementReward::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // No object returns before this and changes nothing, whereas an object without "products"
    // leaves the list empty.
    Products.clear();
    if (const auto products = (*json)["products"].AsArray()) {
        for (const auto& element : products->Items()) {
            const auto object = element ? element->AsObject() : nullptr;
            if (!object) continue;
            auto product = std::make_shared<Shop::ShopProduct>();
            product->Init(object);
            Products.push_back(std::move(product));
        }
    }
    // Without a profile the earlier User stays; with one, a new object takes its place, so whoever
    // holds the old one sees no change.
    if (const auto profile = (*json)["profile"].AsObject()) {
        User = std::make_shared<Backend::SelfUser>();
        User->Init(profile);
    }
}

AchievementReward::JSONObjectPtr AchievementReward::ToJSON() const {
    auto json = JSONObject::Make();
    auto products = JSONArray::Make();
    for (const auto& product : Products)
        if (product) products->Add(product->ToJSON());
    json->Add("products", products);
    if (User) json->Add("profile", User->ToJSON());
    return json;
}

}  // namespace Orvane::Services::MetaGame::Achievements::Model
