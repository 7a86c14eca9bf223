#pragma once
// What a claim gave: the catalogue products it granted or changed and the player's profile after it.

#include <memory>
#include <vector>

#include "backend/SelfUser.h"
#include "core/json/JSONBasedClass.h"
#include "metagame/shop/ShopProduct.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

class AchievementReward : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using ProductList = std::vector<Shop::ShopProductPtr>;

    AchievementReward() = default;
    AchievementReward(Shop::ShopProductPtr product, Backend::SelfUserPtr user)
        : Products{std::move(product)}, User(std::move(user)) {}
    AchievementReward(ProductList products, Backend::SelfUserPtr user)
        : Products(std::move(products)), User(std::move(user)) {}

    using JSONBasedClass::Init;
    // "products" (no list when absent) and "profile".
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    ProductList Products;
    Backend::SelfUserPtr User;
};

using AchievementRewardPtr = std::shared_ptr<AchievementReward>;

}  // namespace Orvane::Services::MetaGame::Achievements::Model
