#pragma once
// One movement of money: the amount moved in a currency, why, when, and the balance the server reports after it.
// Built here (dated by the device clock, balance 0) or read from a server record.
//
// The server spells the record {"coins": balance, "coins_transaction": {"amout", "source", "date"}} and this client
// writes {"coin_transactions": {"amount", "source", "date"}, "coins": balance}; Init reads both spellings (the
// server's first), so a stored compensation reads back whole. Dates are whole UTC seconds since 1970 either way.

#include <cstdint>
#include <memory>

#include "backend/CURRENCY.h"
#include "core/json/JSONBasedClass.h"
#include "metagame/shop/TransactionSource.h"
#include "platform/device/DeviceClock.h"

namespace Orvane::Services::MetaGame::Money {

class Transaction : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using CURRENCY = Shop::CURRENCY;

    Transaction() = default;
    // A local transaction, dated now by the device clock.
    Transaction(CURRENCY currency, int32_t amount, Money::TransactionSource source);
    explicit Transaction(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    // The first balance key present ("coins", "premium_currency", "soft_currency") sets the currency and the
    // balance; none leaves both as they are.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    // Whether the record read named a balance.
    bool HasBalance() const { return _hasBalance; }

    CURRENCY Currency = CURRENCY::NONE;
    int32_t Balance = 0;
    int32_t Amount = 0;
    Money::TransactionSource TransactionSource = Money::TransactionSource::NONE;
    platform::DeviceClock::Instant Date{};

private:
    bool _hasBalance = false;
};

using TransactionPtr = std::shared_ptr<Transaction>;

}  // namespace Orvane::Services::MetaGame::Money
