#pragma once
// The seam that gives the products of the "chests" category their own kind. The chest records live above this
// library and register their maker at start-up; until then "chests" products read as plain products.

#include <functional>
#include <memory>

#include "metagame/shop/ServiceSlot.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProduct;

class ChestProductKind : public ServiceSlot<std::function<std::shared_ptr<ShopProduct>()>> {
public:
    using Maker = std::function<std::shared_ptr<ShopProduct>()>;

    static constexpr const char* CATEGORY_ID = "chests";
};

}  // namespace Orvane::Services::MetaGame::Shop
