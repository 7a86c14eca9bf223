/*
 * Applies earnings and payments to the local profile's wallet, then reports them to the server.
 * Earn and Pay go through Transact, which makes the local change by way of MockEarning and Changed
 * and sends the request from a continuation of that change. Each wallet write here runs inside
 * Changed, which turns an exception into a rejected promise. The profile is fetched anew at each
 * step, and the wallet's change count ties a reply to the moment of its request.
 */
#include "metagame/shop/MoneyController.h"

#include <limits>

#include "backend/Account.h"
#include "backend/DataLoader.h"
#include "backend/Encryption.h"
#include "core/data/DataCache.h"
#include "core/events/EventDispatcher.h"
#include "core/log/ZorbelLog.h"
#include "metagame/shop/Transaction.h"

namespace Orvane::Services::MetaGame::Money {

using Backend::Account;
using Backend::DataLoader;
using Backend::SelfUserPtr;
using DevTools::Event::EventDispatcher;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;
using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

namespace {

using Result = platform::Promise<WalletView>;

// Runs a change of the local profile's wallet; a refusal rejects and signals nothing.
template <class Change>
Result Changed(Shop::CURRENCY currency, Change change) {
    try {
        SelfUserPtr profile = Account::GetMyLocalProfile();
        change(*profile);
        // Read after the change, so the event and the promise carry the same new view.
        const WalletView view = profile->GetWallet(currency);
        EventDispatcher::Trigger(MoneyController::WalletChangedEvent(currency), view);
        return Result::Resolved(view);
    } catch (...) {
        return Result::Rejected(std::current_exception());
    }
}

}  // namespace

std::string MoneyController::WalletChangedEvent(CURRENCY currency) {
    return CURRENCY_METHODS::GetName(currency) + "WalletChanged";
}

Result MoneyController::MockEarning(CURRENCY currency, int64_t amount) {
    return Changed(currency, [&](Backend::SelfUser& profile) { profile.AddToWallet(currency, amount); });
}

Result MoneyController::MockPayment(CURRENCY currency, int64_t amount) {
    // The lowest int64_t has no positive counterpart: negating it would overflow, so it is refused
    // before the minus sign below is reached.
    if (amount == std::numeric_limits<int64_t>::min()) {
        return Result::Rejected(platform::MakeError(Money::Wallet::kNotEnough + CURRENCY_METHODS::GetName(currency)));
    }
    return MockEarning(currency, -amount);
}

Result MoneyController::SetWalletBalance(CURRENCY currency, int64_t balance) {
    return Changed(currency, [&](Backend::SelfUser& profile) { profile.SetWalletBalance(currency, balance); });
}

Result MoneyController::Earn(CURRENCY currency, int64_t amount, TransactionSource cause) {
    return Transact(EARN_ROUTE, currency, amount, cause, amount);
}

Result MoneyController::Pay(CURRENCY currency, int64_t amount, TransactionSource cause) {
    // The server gets the positive amount and the wallet the signed one: paying 30 sends amount 30
    // and adds -30 locally.
    return Transact(PAY_ROUTE, currency, amount, cause, -amount);
}

Result MoneyController::Transact(const char* route, CURRENCY currency, int64_t amount, TransactionSource cause,
                                 int64_t change) {
    // Checked before the wallet is touched, since a Pay of -5 would otherwise add 5 to it. Zero
    // passes and is sent.
    if (amount < 0) return Result::Rejected(platform::MakeError(kNegativeAmount));
    Result local = MockEarning(currency, change);
    // Runs only once the local change has succeeded. The chain's own result is dropped and local
    // is returned, so the caller's promise settles on the wallet change alone.
    local.Then([route, currency, amount, cause](const WalletView&) {
        SelfUserPtr profile = Account::GetMyLocalProfile();
        // Taken after the local change, so that change is already counted. If the count is 7 here
        // and 8 when the reply comes, the reply's balance is dropped.
        const uint64_t sentAt = profile->GetWalletChangeCount(currency);
        const double timestamp = DevTools::Cache::DataCache::GetTimeStamp();
        auto parameters = Libs::JSON::JSONObject::Make();
        parameters->Add("amount", amount);
        parameters->Add("source", static_cast<int32_t>(cause));
        parameters->Add("timestamp", timestamp);
        try {
            // Built from the same timestamp that is sent beside it; a second clock reading could
            // differ.
            parameters->Add("amountKey", Backend::Encryption::Encrypt(amount, timestamp));
        } catch (const std::exception& e) {
            // The local change stands; without a signing key nothing can be sent.
            ZorbelLog::Log(LogSource::Web, std::string("The money transaction is not sent: ") + e.what());
            return;
        }
        parameters->Add("currency", CURRENCY_METHODS::GetString(currency));
        // Held weakly, so a pending request does not keep the profile alive. Once the profile is
        // gone, lock() gives null and the comparison below fails.
        std::weak_ptr<Backend::SelfUser> sentFor = profile;
        DataLoader::GetOne<Transaction>(route, std::string("transaction"), parameters, std::nullopt, true, std::nullopt,
                                        false, true, false, true, nullptr, 3, DevTools::Cache::TIME_UNIT::Hours)
            .Then([currency, sentAt, sentFor](const TransactionPtr& transaction) {
                if (!transaction || !transaction->HasBalance()) return;
                SelfUserPtr current = Account::GetMyLocalProfile();
                if (current != sentFor.lock() || current->GetWalletChangeCount(currency) != sentAt) {
                    ZorbelLog::Log(LogSource::Shop, "A late money reply is not applied: the " +
                                                        CURRENCY_METHODS::GetName(currency) +
                                                        " wallet has changed since it was sent");
                    return;
                }
                // Goes through Changed, so listeners get the event for the server's balance too.
                SetWalletBalance(currency, transaction->Balance).Catch([](std::exception_ptr error) {
                    ZorbelLog::LogWarning(LogSource::Shop,
                                          "A money reply's balance is refused: " + platform::ErrorMessage(error));
                });
            })
            .Catch([](std::exception_ptr) {
                // The local change stands; a failed or refused request changes nothing further.
            });
    });
    return local;
}

Result MoneyController::GetWallet(CURRENCY currency) {
    try {
        return Result::Resolved(Account::GetMyLocalProfile()->GetWallet(currency));
    } catch (...) {
        return Result::Rejected(std::current_exception());
    }
}

platform::Promise<MoneyController::Wallets> MoneyController::GetWallets() {
    return platform::Promise<Wallets>::Resolved(Account::GetMyLocalProfile()->GetWallets());
}

}  // namespace Orvane::Services::MetaGame::Money
