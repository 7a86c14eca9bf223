#pragma once
// A product of the shop's "chests" category: what a chest is before anyone owns it, with its roll elements (one
// reward per element) and the wait between its activation and its claim. The catalogue makes these for "chests"
// once this library has registered its maker with the catalogue's product-kind seam.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "metagame/rewards/chests/ChestElement.h"
#include "metagame/shop/ShopProduct.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestProduct : public Shop::ShopProduct {
public:
    using ShopProduct::Init;
    // The product keys, then "probabilities" (none when missing) and "activationTime" (ms).
    void Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) override;
    JSONObjectPtr ToJSON() const override;
    using ShopProduct::Update;
    // The product's merge, then the other chest's elements and activation time.
    bool Update(const JSONBasedClassPtr& other, bool keepUserData) override;

    // Makes the catalogue read "chests" products as chest products.
    static void RegisterKind();

    std::optional<std::vector<ChestElementPtr>> ChestElements;  ///< one roll per element, in order
    int32_t ActivationTime = 0;                                 ///< ms between activation and claim

protected:
    Shop::ShopProductPtr MakeEmpty() const override { return std::make_shared<ChestProduct>(); }
    // The chest's own keys after the product's.
    void WriteChestInto(Libs::JSON::JSONObject& json) const;
    void ReadChest(const Libs::JSON::JSONObject& json);
};

using ChestProductPtr = std::shared_ptr<ChestProduct>;

}  // namespace Orvane::Services::MetaGame::Chest
