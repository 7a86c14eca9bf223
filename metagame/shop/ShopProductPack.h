#pragma once
// A product of the "product_packs" category: buying or granting it grants each of the products it contains.

#include <memory>
#include <vector>

#include "metagame/shop/ShopProduct.h"
#include "metagame/shop/ShopProductRef.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProductPack : public ShopProduct {
public:
    using ShopProduct::Init;
    // The product keys, then "content" (an array of product references; missing: no content).
    void Init(const JSONObjectPtr& json, ShopCategory* category, bool isAdmin) override;
    // The product's object with "content" after its keys.
    JSONObjectPtr ToJSON() const override;
    using ShopProduct::Update;
    // The product's merge, then the other pack's content.
    bool Update(const JSONBasedClassPtr& other, bool keepUserData) override;

    std::vector<ShopProductRefPtr> Content;

protected:
    ShopProductPtr MakeEmpty() const override { return std::make_shared<ShopProductPack>(); }
};

}  // namespace Orvane::Services::MetaGame::Shop
