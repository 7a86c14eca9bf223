#pragma once
// A product's prices, at most one per currency, kept in the order coins, premium, soft. A key of the prices object
// that is present (0 included) is a price; one that is missing, null or false is not; a negative amount reads as no
// price, with a warning, since a purchase would otherwise pay the player.

#include <map>

#include "core/json/JSONBasedClass.h"
#include "metagame/shop/CatalogueJSON.h"
#include "metagame/shop/ShopProductPrice.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Shop {

class ShopProductPrices : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    using JSONBasedClass::Init;
    // A missing object leaves the prices as they are.
    void Init(const JSONObjectPtr& json) override { Init(json, ReadPlace{}); }
    void Init(const JSONObjectPtr& json, const ReadPlace& place);
    // "coins", "premium_currency", "soft_currency", the present ones only.
    JSONObjectPtr ToJSON() const override;

    // 0 without a price in that currency.
    int32_t GetPrice(CURRENCY currency) const;
    bool HasPrice(CURRENCY currency) const { return Prices.contains(currency); }

    platform::OrderedMap<CURRENCY, ShopProductPrice> Prices;
};

}  // namespace Orvane::Services::MetaGame::Shop
