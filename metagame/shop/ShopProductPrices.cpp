/*
 * Turns a JSON object with one key per currency into a map of prices and back, with kOrder fixing
 * the sequence in both directions.
 */
#include "metagame/shop/ShopProductPrices.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONObject;
using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

namespace {
constexpr CURRENCY kOrder[] = {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT};
}

void ShopProductPrices::Init(const JSONObjectPtr& json, const ReadPlace& place) {
    if (!json) return;
    Prices.clear();
    // Walking kOrder rather than the object's own keys fills the map in the fixed order however
    // the JSON is arranged. With coins 0, premium -5 and no soft key, only a coins price of 0 is
    // stored.
    for (CURRENCY currency : kOrder) {
        const std::string key = CURRENCY_METHODS::GetString(currency);
        if (!CatalogueJSON::IsPresent(*json, key)) continue;
        const int32_t amount = CatalogueJSON::Int(*json, key, place);
        if (amount < 0) {
            CatalogueJSON::Warn(place.Describe("prices." + key) + ": a negative price " + std::to_string(amount) +
                                " reads as no price");
            continue;
        }
        Prices.insert_or_assign(currency, ShopProductPrice(amount, currency));
    }
}

ShopProductPrices::JSONObjectPtr ShopProductPrices::ToJSON() const {
    auto json = JSONObject::Make();
    for (CURRENCY currency : kOrder) {
        auto found = Prices.find(currency);
        if (found != Prices.end()) json->Set(CURRENCY_METHODS::GetString(currency), FromObject(found->second.Amount));
    }
    return json;
}

// A result of 0 can mean free or not sold in that currency; HasPrice tells the two apart.
int32_t ShopProductPrices::GetPrice(CURRENCY currency) const {
    auto found = Prices.find(currency);
    return found == Prices.end() ? 0 : found->second.Amount;
}

}  // namespace Orvane::Services::MetaGame::Shop
