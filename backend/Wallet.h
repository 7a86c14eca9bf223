#pragma once
// The balance the player holds in one currency, kept by the local profile. A balance never goes below 0 nor beyond
// the 32-bit range: a change that would leave it there is refused and changes nothing. Each accepted change moves the
// change counter, which lets a late server answer tell whether the wallet has changed since its request was sent.

#include <cstdint>

#include "backend/CURRENCY.h"
#include "backend/WalletView.h"

namespace Orvane::Services::MetaGame::Money {

class Wallet {
public:
    static constexpr const char* kNotEnough = "You don't have enough ";

    Wallet() = default;
    Wallet(Shop::CURRENCY currency, int32_t amount) : Currency(currency), Amount(amount) {}

    // Throws std::runtime_error for a negative balance or one beyond 2147483647, naming the currency.
    int32_t SetBalance(int64_t amount);
    // A signed change, computed in 64 bits. Below 0: "You don't have enough " + the currency's name; beyond
    // 2147483647: an error naming the currency. Either way nothing changes.
    int32_t AddAmount(int64_t amount);
    WalletView GetView() const { return {Currency, Amount}; }
    // How many changes the wallet accepted in this run.
    uint64_t ChangeCount() const { return _changes; }

    Shop::CURRENCY Currency = Shop::CURRENCY::NONE;
    int32_t Amount = 0;

private:
    int32_t Checked(int64_t amount) const;

    uint64_t _changes = 0;
};

}  // namespace Orvane::Services::MetaGame::Money
