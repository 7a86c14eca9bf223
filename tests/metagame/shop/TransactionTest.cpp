// Money records: a transaction in the server's spelling and in ours, the offered product that carries one, and the
// currency keys.
#include <gtest/gtest.h>

#include "metagame/shop/OfferedProduct.h"
#include "metagame/shop/Transaction.h"
#include "tests/metagame/shop/CatalogueSupport.h"

namespace {

using Orvane::Services::MetaGame::Money::Transaction;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::OfferedProduct;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

// The two fixtures hold the same transaction under different keys, so one set of expectations
// serves both. The trace names the fixture that failed.
TEST(Transaction, BothSpellingsReadTheSameAndOursIsWrittenBack) {
    for (const char* name : {"transaction_server.json", "transaction_ours.json"}) {
        SCOPED_TRACE(name);
        const Transaction transaction(shoptest::Fixture(name));
        EXPECT_EQ(transaction.Currency, CURRENCY::SOFT);
        EXPECT_EQ(transaction.Balance, 25);
        EXPECT_TRUE(transaction.HasBalance());
        EXPECT_EQ(transaction.Amount, 10);
        EXPECT_EQ(transaction.TransactionSource, TransactionSource::PAYMENT);
        EXPECT_EQ(platform::DeviceClock::ToUnixSeconds(transaction.Date), 1782907200) << "UTC seconds";
        // The output is compared with our fixture for both inputs, so text read in the server's
        // spelling is not written back in that spelling.
        EXPECT_EQ(transaction.ToJSON()->ToString(), shoptest::CompactFixture("transaction_ours.json"));
    }
}

TEST(Transaction, ABalanceKeyIsTakenInItsOrderAndNoneLeavesTheCurrency) {
    // Coins wins although premium_currency comes first in the text: the order of the tests in the
    // reader decides, not the order of the keys. The premium 4 is ignored.
    const Transaction both(shoptest::Object(R"({"premium_currency": 4, "coins": 9})"));
    EXPECT_EQ(both.Currency, CURRENCY::COINS) << "coins is tested first";
    EXPECT_EQ(both.Balance, 9);
    // A key whose value is false counts as no balance. The nested record is still read through the
    // keys coins_transaction and amout, and its 3 comes out below as coin_transactions and amount.
    const Transaction none(shoptest::Object(R"({"coins": false, "coins_transaction": {"amout": 3}})"));
    EXPECT_FALSE(none.HasBalance());
    EXPECT_EQ(none.Currency, CURRENCY::NONE);
    EXPECT_EQ(none.ToJSON()->ToString(), R"({"coin_transactions":{"amount":3,"source":0,"date":0}})")
        << "no balance is written without a currency";
}

class LocalTransaction : public shoptest::RestartableRun {};

TEST_F(LocalTransaction, IsDatedByTheDeviceClock) {
    // This constructor takes no balance and no date. The balance stays 0 but is still written,
    // because the currency is known, unlike in the case without a currency above.
    const Transaction transaction(CURRENCY::PREMIUM, 7, TransactionSource::GIFT);
    EXPECT_EQ(platform::DeviceClock::ToUnixSeconds(transaction.Date), 1782907200);
    EXPECT_EQ(transaction.Balance, 0);
    EXPECT_EQ(transaction.ToJSON()->ToString(),
              R"({"coin_transactions":{"amount":7,"source":1,"date":1782907200},"premium_currency":0})");
}

TEST(OfferedProduct, KeepsItsCompensationThroughItsOwnText) {
    const ShopProductRef reference(
        shoptest::Object(R"({"category_id": "boards", "product_id": "oak", "quantity": 1})"));
    const OfferedProduct plain(reference, nullptr);
    EXPECT_FALSE(plain.HasMoneyCompensation());
    // A missing transaction is written as an explicit null, so the key is present in every offered
    // product's text.
    EXPECT_EQ(plain.ToJSON()->ToString(),
              R"({"category_id":"boards","product_id":"oak","quantity":1,"transaction":null})");

    auto compensation = std::make_shared<Transaction>(shoptest::Fixture("transaction_server.json"));
    const OfferedProduct offered(reference, compensation);
    // Reads the object back from its own output, which is a different path from the server fixture
    // it was first built from. Amount and currency must survive both.
    const OfferedProduct reread(offered.ToJSON());
    ASSERT_TRUE(reread.HasMoneyCompensation());
    EXPECT_EQ(reread.Transaction->Amount, 10) << "the amount survives our own spelling";
    EXPECT_EQ(reread.Transaction->Currency, CURRENCY::SOFT);
    EXPECT_EQ(reread.ToJSON()->ToString(), offered.ToJSON()->ToString());
    // Absent ids stay null and are written as null, not as empty strings, and an absent quantity
    // becomes 0.
    EXPECT_EQ(ShopProductRef(shoptest::Object("{}")).ToJSON()->ToString(),
              R"({"category_id":null,"product_id":null,"quantity":0})");
}

TEST(CURRENCY_METHODS, KeysAndNames) {
    struct Case {
        CURRENCY currency;
        const char* key;
        const char* name;
    };
    // NONE and the cast 3 fall back to the key of COINS, so the key alone cannot tell a missing
    // currency from coins. The names do differ, and a value without a name of its own gives its
    // number.
    for (const Case& c : {Case{CURRENCY::PREMIUM, "premium_currency", "PREMIUM"},
                          Case{CURRENCY::SOFT, "soft_currency", "SOFT"}, Case{CURRENCY::COINS, "coins", "COINS"},
                          Case{CURRENCY::NONE, "coins", "NONE"}, Case{static_cast<CURRENCY>(3), "coins", "3"}}) {
        EXPECT_EQ(CURRENCY_METHODS::GetString(c.currency), c.key);
        EXPECT_EQ(CURRENCY_METHODS::GetName(c.currency), c.name);
    }
}

}  // namespace
