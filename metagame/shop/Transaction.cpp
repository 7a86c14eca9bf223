/*
 * Holds one movement of currency together with a balance, and converts both from and to JSON. Init
 * accepts two layouts for the movement, while ToJSON writes only the "coin_transactions" one,
 * which Init can read back. The balance sits beside the movement under its currency's key, and
 * that key is also what tells Init the currency.
 */
#include "metagame/shop/Transaction.h"

#include "metagame/shop/CatalogueJSON.h"

namespace Orvane::Services::MetaGame::Money {

using Libs::JSON::JSONObject;
using Shop::CatalogueJSON;
using Shop::ReadPlace;
using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

namespace {
constexpr Shop::CURRENCY kBalanceOrder[] = {Shop::CURRENCY::COINS, Shop::CURRENCY::PREMIUM, Shop::CURRENCY::SOFT};

// A current device clock takes precedence over the system clock, whose time is cut to
// microseconds.
platform::DeviceClock::Instant Now() {
    if (platform::DeviceClock::HasCurrent()) return platform::DeviceClock::Current().UtcNow();
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}
}  // namespace

Transaction::Transaction(CURRENCY currency, int32_t amount, Money::TransactionSource source)
    : Currency(currency), Amount(amount), TransactionSource(source), Date(Now()) {}

void Transaction::Init(const JSONObjectPtr& json) {
    if (!json) return;
    const ReadPlace place{"transaction", {}};
    // The first key present decides the currency and ends the loop, even when its balance is
    // unusable, so an object with both coins and premium balances is read as coins.
    for (CURRENCY currency : kBalanceOrder) {
        const std::string key = CURRENCY_METHODS::GetString(currency);
        if (!CatalogueJSON::IsPresent(*json, key)) continue;
        Currency = currency;
        // Text counts as a number only if it equals its parsed value written out again: "120"
        // passes, "012" and "12a" do not.
        const Libs::JSON::JSONNode& balance = (*json)[key];
        // A balance that is no number is no balance: reading it as 0 would empty the wallet.
        _hasBalance = balance.IsNumber() || (balance.IsString() && std::to_string(balance.AsLong()) == balance.Value());
        if (_hasBalance) {
            Balance = CatalogueJSON::Int(*json, key, place);
        } else {
            CatalogueJSON::Warn(place.Describe(key) + ": the balance " + balance.Stringified() + " is not a number");
        }
        break;
    }
    const auto read = [&](const char* objectKey, const char* amountKey) {
        const JSONObjectPtr moved = (*json)[objectKey].AsObject();
        if (!moved) return false;
        Amount = CatalogueJSON::Int(*moved, amountKey, place);
        TransactionSource = static_cast<Money::TransactionSource>(CatalogueJSON::Int(*moved, "source", place));
        Date = platform::DeviceClock::FromUnixSeconds((*moved)["date"].AsLong());
        return true;
    };
    // The second layout is tried only when the first object is missing; without either, Amount,
    // TransactionSource and Date keep their values.
    if (!read("coins_transaction", "amout")) read("coin_transactions", "amount");
}

Transaction::JSONObjectPtr Transaction::ToJSON() const {
    auto moved = JSONObject::Make();
    moved->Set("amount", FromObject(Amount));
    moved->Set("source", FromObject(static_cast<int32_t>(TransactionSource)));
    moved->Set("date", FromObject(platform::DeviceClock::ToUnixSeconds(Date)));
    auto json = JSONObject::Make();
    json->Set("coin_transactions", moved);
    switch (Currency) {
        case CURRENCY::COINS:
        case CURRENCY::PREMIUM:
        case CURRENCY::SOFT:
            json->Set(CURRENCY_METHODS::GetString(Currency), FromObject(Balance));
            break;
        default:
            break;
    }
    return json;
}

}  // namespace Orvane::Services::MetaGame::Money
