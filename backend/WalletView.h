#pragma once
// A read-only copy of one wallet, handed to callers of the money service and carried by the wallet events.

#include <cstdint>

#include "backend/CURRENCY.h"

namespace Orvane::Services::MetaGame::Money {

struct WalletView {
    Shop::CURRENCY Currency = Shop::CURRENCY::NONE;
    int32_t Amount = 0;

    bool operator==(const WalletView&) const = default;
};

}  // namespace Orvane::Services::MetaGame::Money
