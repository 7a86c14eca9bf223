#pragma once
// The one money service through which the rest of the system earns and pays, over the wallets of the local profile
// (Account::GetMyLocalProfile). Offline first: the local change is made and saved, the currency's "WalletChanged"
// event carries the new view, and only then is the money transaction sent, without being waited for.
//
// No path creates or loses money: Earn and Pay refuse a negative amount, a balance below 0 or beyond 2147483647 is
// refused whole, and a refused change sends nothing and signals nothing. A server balance is applied only while the
// wallet has not changed since its request went out, so a late reply never undoes later local changes.
//
// These are the profile's wallets. The race's coin balance is the game's own, kept apart; nothing here reads or
// writes it.

#include <cstdint>
#include <string>

#include "backend/CURRENCY.h"
#include "backend/WalletView.h"
#include "metagame/shop/TransactionSource.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Money {

class MoneyController {
public:
    using CURRENCY = Shop::CURRENCY;
    using Wallets = platform::OrderedMap<CURRENCY, WalletView>;

    static constexpr const char* kNegativeAmount = "Amount value can not be less than 0";
    static constexpr const char* EARN_ROUTE = "/money_transaction/earn";
    static constexpr const char* PAY_ROUTE = "/money_transaction/pay";

    MoneyController() = delete;

    static platform::Promise<WalletView> Earn(CURRENCY currency, int64_t amount, TransactionSource cause);
    // amount is what is taken off the wallet.
    static platform::Promise<WalletView> Pay(CURRENCY currency, int64_t amount, TransactionSource cause);
    // The local change alone, signed (a negative amount takes money off); nothing is sent.
    static platform::Promise<WalletView> MockEarning(CURRENCY currency, int64_t amount);
    static platform::Promise<WalletView> MockPayment(CURRENCY currency, int64_t amount);
    static platform::Promise<WalletView> SetWalletBalance(CURRENCY currency, int64_t balance);
    static platform::Promise<WalletView> GetWallet(CURRENCY currency);
    // In the profile's wallet order.
    static platform::Promise<Wallets> GetWallets();

    // The currency's member name + "WalletChanged".
    static std::string WalletChangedEvent(CURRENCY currency);

private:
    static platform::Promise<WalletView> Transact(const char* route, CURRENCY currency, int64_t amount,
                                                  TransactionSource cause, int64_t change);
};

}  // namespace Orvane::Services::MetaGame::Money
