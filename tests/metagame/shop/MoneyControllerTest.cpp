// The money service over the local profile: the local change, its save and its event come first, a refused change
// costs nothing, and the server's answer (dormant behind the offline gate in this build) is applied only while the
// wallet has not changed since the request left.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "backend/Account.h"
#include "backend/DataLoader.h"
#include "backend/Encryption.h"
#include "core/data/DataCache.h"
#include "metagame/shop/MoneyController.h"
#include "tests/backend/LoaderRun.h"
#include "tests/metagame/shop/CatalogueSupport.h"
#include "tests/metagame/shop/MoneySupport.h"

namespace {

using Orvane::Services::Backend::Account;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Money::WalletView;
using Orvane::Services::MetaGame::Shop::CURRENCY;

// What a settled promise of the money service said, read at once: it never waits for the server.
struct Answer {
    // An empty optional means the promise did not resolve, which a plain 0 could not say, since 0
    // is a valid balance.
    std::optional<int32_t> balance;
    std::string error;
};

// Both handlers write to a local by reference, so this works only for a promise that has settled
// by the time it is passed in. One still pending would leave both fields empty and fail the check
// below.
Answer Now(const platform::Promise<WalletView>& promise) {
    Answer answer;
    promise.Then([&](const WalletView& view) { answer.balance = view.Amount; });
    promise.Catch([&](std::exception_ptr e) { answer.error = platform::ErrorMessage(e); });
    EXPECT_TRUE(answer.balance || !answer.error.empty()) << "the money service answers from the local change";
    return answer;
}

int64_t StoredBalance(const std::string& key) {
    // The balance is read from the stored profile and not through the controller, so it shows what
    // was saved and not merely what is in memory.
    return (*DataCache::GetJSONObject(Account::LocalProfileKey()))[key].AsLong();
}

class MoneyRun : public shoptest::RestartableRun {};

TEST_F(MoneyRun, EarningsAndPaymentsChangeSaveAndSignalFirst) {
    shoptest::WalletEvents events;
    EXPECT_EQ(Now(MoneyController::Earn(CURRENCY::SOFT, 10, TransactionSource::NONE)).balance, 10);
    ASSERT_EQ(events.Count(CURRENCY::SOFT), 1u);
    // The event carries the balance after the change, not the amount earned. The two are equal
    // here only because the wallet started at 0.
    EXPECT_EQ(events.seen[CURRENCY::SOFT][0], (WalletView{CURRENCY::SOFT, 10}));
    EXPECT_EQ(StoredBalance("soft_currency"), 10) << "saved before anything is sent";

    EXPECT_EQ(Now(MoneyController::MockEarning(CURRENCY::PREMIUM, 5)).balance, 5);
    EXPECT_EQ(Now(MoneyController::MockPayment(CURRENCY::PREMIUM, 5)).balance, 0);
    EXPECT_EQ(Now(MoneyController::SetWalletBalance(CURRENCY::COINS, 30)).balance, 30);
    EXPECT_EQ(Now(MoneyController::Pay(CURRENCY::COINS, 30, TransactionSource::PAYMENT)).balance, 0);
    EXPECT_EQ(Now(MoneyController::Earn(CURRENCY::COINS, 0, TransactionSource::NONE)).balance, 0)
        << "a compensation at an unknown level earns 0";
    // Six calls above changed or confirmed a balance, and each raised one event, the earning of 0
    // included.
    EXPECT_EQ(events.Total(), 6u);
    EXPECT_TRUE(http->Requests().empty()) << "the offline gate refuses every money transaction";

    auto wallets = Now(MoneyController::GetWallet(CURRENCY::SOFT));
    EXPECT_EQ(wallets.balance, 10);
    std::vector<CURRENCY> order;
    MoneyController::GetWallets().Then([&](const MoneyController::Wallets& all) {
        for (const auto& [currency, view] : all) order.push_back(currency);
    });
    // The wallets come in a fixed order that does not depend on use: SOFT was earned first in this
    // test and is still listed last.
    EXPECT_EQ(order, (std::vector<CURRENCY>{CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}));
}

TEST_F(MoneyRun, ARefusedChangeChangesSavesSignalsAndSendsNothing) {
    // The balances are set before the events are watched and after that the stored text is taken,
    // so the checks at the end see only what the refused calls did.
    MoneyController::SetWalletBalance(CURRENCY::COINS, 30);
    MoneyController::SetWalletBalance(CURRENCY::PREMIUM, std::numeric_limits<int32_t>::max());
    const std::string stored = DataCache::GetJSONObject(Account::LocalProfileKey())->ToString();
    shoptest::WalletEvents events;
    struct Case {
        platform::Promise<WalletView> (*call)();
        const char* error;
    };
    // Each call is wrapped in a function so that it runs inside the loop under its own trace. The
    // amounts probe the limits: one more PREMIUM on a full int32_t wallet, 50 from a wallet of 30,
    // and the lowest int64_t, which has no positive counterpart if its sign is flipped.
    const Case cases[] = {
        {[] { return MoneyController::Pay(CURRENCY::COINS, 50, TransactionSource::NONE); },
         "You don't have enough COINS"},
        {[] { return MoneyController::Pay(CURRENCY::COINS, -50, TransactionSource::NONE); },
         MoneyController::kNegativeAmount},
        {[] { return MoneyController::Earn(CURRENCY::SOFT, -1, TransactionSource::NONE); },
         MoneyController::kNegativeAmount},
        {[] { return MoneyController::Earn(CURRENCY::PREMIUM, 1, TransactionSource::NONE); },
         "The PREMIUM balance can not exceed 2147483647"},
        {[] { return MoneyController::MockEarning(CURRENCY::SOFT, -1); }, "You don't have enough SOFT"},
        {[] { return MoneyController::MockPayment(CURRENCY::SOFT, std::numeric_limits<int64_t>::min()); },
         "You don't have enough SOFT"},
        {[] { return MoneyController::SetWalletBalance(CURRENCY::SOFT, -5); }, "You don't have enough SOFT"},
        {[] { return MoneyController::GetWallet(CURRENCY::NONE); }, "No wallet in NONE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Now(c.call()).error, c.error);
    }
    EXPECT_EQ(events.Total(), 0u);
    // The whole profile text is compared, so a refused call may not touch any other stored field
    // either.
    EXPECT_EQ(DataCache::GetJSONObject(Account::LocalProfileKey())->ToString(), stored);
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(MoneyRun, TheWalletsOutliveARestart) {
    MoneyController::Earn(CURRENCY::COINS, 70, TransactionSource::NONE);
    MoneyController::Pay(CURRENCY::COINS, 20, TransactionSource::NONE);
    MoneyController::Earn(CURRENCY::PREMIUM, 3, TransactionSource::GIFT);
    Restart();
    // 70 earned less 20 paid leaves 50. SOFT was not used before the restart and reads as 0
    // instead of failing.
    EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::COINS)).balance, 50);
    EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::PREMIUM)).balance, 3);
    EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::SOFT)).balance, 0);
}

// The reply path, with the data loader's gate opened for the test against the loopback HTTPS server.
class MoneyReplies : public backendtest::LoaderRunFixture {
protected:
    MoneyReplies() { DataLoader::SetPlayerRoutesOpenForTests(true); }
    // The gate is a static setting that outlives the fixture, so it must be closed again or later
    // tests would send real requests.
    ~MoneyReplies() override { DataLoader::SetPlayerRoutesOpenForTests(false); }

    void AnswerTransaction(const std::string& route, const std::string& transaction) {
        AnswerAt(route, R"({"status":1,"data":{"transaction":)" + transaction + "}}");
    }

    // Frames until the server has answered as many requests and the client has read the answers.
    void SettleRequests(size_t count) {
        // The deadline keeps a request that never comes from hanging the test. The count below
        // then reports it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.Requests().size() < count && std::chrono::steady_clock::now() < deadline) StepAFrame();
        // The server having a request does not mean that the client has handled the reply. These
        // further frames let it do so, and also give a surplus request time to appear in the
        // count.
        for (int i = 0; i < 20; ++i) StepAFrame();
        ASSERT_EQ(server.Requests().size(), count);
    }

    void StepAFrame() {
        host().RunFrame();
        // Only the curl client has transfers to wait for, so with another client the frame alone
        // is enough.
        if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&platform::HttpClient::Current()))
            curl->Wait(std::chrono::milliseconds(2));
    }
};

TEST_F(MoneyReplies, TheServersBalanceReplacesTheLocalOneAndTheRequestCarriesItsFieldsInOrder) {
    AnswerTransaction(MoneyController::EARN_ROUTE,
                      R"({"soft_currency":25,"coins_transaction":{"amout":10,"source":0,"date":1}})");
    shoptest::WalletEvents events;
    // Earn answers 10 from the local change, before any frame has run. The server's 25 replaces it
    // only once the request has been settled, which explains the two events checked below.
    EXPECT_EQ(Now(MoneyController::Earn(CURRENCY::SOFT, 10, TransactionSource::NONE)).balance, 10);
    SettleRequests(1);
    EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::SOFT)).balance, 25);
    ASSERT_EQ(events.Count(CURRENCY::SOFT), 2u);
    EXPECT_EQ(events.seen[CURRENCY::SOFT][1].Amount, 25);

    const auto requests = server.Requests();
    const auto& request = requests.front();
    EXPECT_EQ(request.path, Path(MoneyController::EARN_ROUTE));
    // The first five fields are read by index next, so a shorter request has to stop the test
    // here. More fields may follow them.
    ASSERT_GE(request.fields.size(), 5u);
    const std::vector<std::string> first{request.fields[0].first, request.fields[1].first, request.fields[2].first,
                                         request.fields[3].first, request.fields[4].first};
    EXPECT_EQ(first, (std::vector<std::string>{"amount", "source", "timestamp", "amountKey", "currency"}));
    EXPECT_EQ(request.Field("amount"), "10");
    EXPECT_EQ(request.Field("currency"), "soft_currency");
    // The key is checked together with the timestamp sent in the same request, so the two must be
    // produced together. A key made for another moment would not belong to this field.
    const double timestamp = std::stod(*request.Field("timestamp"));
    EXPECT_TRUE(Encryption::CheckEncryption(10, *request.Field("amountKey"), timestamp));
}

TEST_F(MoneyReplies, ALateMissingOrBadBalanceLeavesTheWalletAsTheLocalChangesMadeIt) {
    struct Case {
        const char* transaction;
        bool changeMeanwhile;
        int32_t expected;
    };
    // Each row starts at 0 and earns 10. In the first, 5 more are earned before the reply is read,
    // so 15 stays and the 99 is dropped. In the others the reply holds no usable balance, and 10
    // stays.
    const Case cases[] = {
        {R"({"coins":99})", true, 15},                         // later local changes win
        {R"({"coins_transaction":{"amout":10}})", false, 10},  // no balance
        {R"({"coins":-4})", false, 10},                        // no balance can be negative
        {R"({"coins":"lots"})", false, 10},                    // a balance that is no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transaction);
        // The server keeps the requests of earlier rows, so the expected count is relative. It
        // also shows that one request leaves per row: setting the balance and the mock earning
        // send none.
        const size_t before = server.Requests().size();
        MoneyController::SetWalletBalance(CURRENCY::COINS, 0);
        AnswerTransaction(MoneyController::EARN_ROUTE, c.transaction);
        MoneyController::Earn(CURRENCY::COINS, 10, TransactionSource::NONE);
        // No frame has run since Earn, so this change falls between the request and the handling
        // of its reply, which is exactly the case to be tested.
        if (c.changeMeanwhile) MoneyController::MockEarning(CURRENCY::COINS, 5);
        SettleRequests(before + 1);
        EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::COINS)).balance, c.expected);
    }
}

TEST_F(MoneyReplies, TheShippedGateSendsNothing) {
    // The fixture opened the gate in its constructor, so it has to be closed again for this test.
    DataLoader::SetPlayerRoutesOpenForTests(false);
    // The prepared answer would set the balance to 0. If a request slipped through, the last check
    // would see 0 in place of the 25 left by paying 15 out of 40.
    AnswerTransaction(MoneyController::PAY_ROUTE, R"({"coins":0})");
    MoneyController::SetWalletBalance(CURRENCY::COINS, 40);
    EXPECT_EQ(Now(MoneyController::Pay(CURRENCY::COINS, 15, TransactionSource::NONE)).balance, 25);
    // There is no request to wait for, so a fixed number of frames gives a stray one the chance to
    // arrive before the list is checked.
    for (int i = 0; i < 30; ++i) StepAFrame();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Now(MoneyController::GetWallet(CURRENCY::COINS)).balance, 25);
}

}  // namespace
