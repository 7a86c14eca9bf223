#pragma once
// One price of a product: an amount in one currency.

#include <cstdint>
#include <string>

#include "backend/CURRENCY.h"

namespace Orvane::Services::MetaGame::Shop {

struct ShopProductPrice {
    ShopProductPrice() = default;
    ShopProductPrice(int32_t amount, CURRENCY currency)
        : Amount(amount),
          Currency(currency),
          CurrencyName(Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS::GetName(currency)) {}

    int32_t Amount = 0;
    CURRENCY Currency = CURRENCY::NONE;
    std::string CurrencyName;
};

}  // namespace Orvane::Services::MetaGame::Shop
