// Adding and setting owned quantities: what a single-ownership category refuses and pays instead, what it allows,
// and the money faults: a lowered count never takes money, and no count or compensation passes 32 bits.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/data/DataCache.h"
#include "metagame/shop/ShopCatalogue.h"
#include "platform/log/Log.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::OfferedProductPtr;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using Orvane::Services::MetaGame::Shop::ShopCataloguePtr;
using Orvane::Services::MetaGame::Shop::ShopProduct;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Orvane::Services::MetaGame::Shop::ShopSDK;
using LEVELS = ShopProduct::LEVELS;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class Ownership : public shoptest::ShopRun {};

// Each row forces an owned count, fills both wallets with 7, runs one add or set, then checks the
// answer, the count left on the product and both balances. The answered reference carries the
// quantity asked for even when the product's own count did not move.
TEST_F(Ownership, AddAndSetByCategoryLevelAndCurrency) {
    enum class Op { Add, Set };
    struct Case {
        const char* name;
        const char* category;
        const char* product;
        std::optional<int32_t> level;  // a level to force, for one outside the four
        int32_t owned;
        Op op;
        int32_t quantity;
        CURRENCY currency;
        int32_t expectedQuantity;
        // Empty means that no transaction is attached, while 0 means a transaction of amount 0;
        // the row with a forced level depends on that difference.
        std::optional<int32_t> compensation;  // the transaction's amount, earned in `currency`
        // Null when the call has to resolve. Otherwise it is the exact message, and the row's
        // compensation stays empty so that both wallets are expected to keep their 7.
        const char* error;
    };
    // A refusal with a currency pays for the whole quantity asked: adding 2 oaks to none pays 100,
    // twice the 50 of one, and keeps the count at 0, although one unit could have been held. With
    // NONE nothing is paid and the count is held at one. For the 32-bit limit, 2147483646 + 5
    // would pass 2147483647, so the count stays as it was.
    const Case cases[] = {
        {"duplicate paid in coins", "boards", "oak", {}, 1, Op::Add, 1, CURRENCY::COINS, 1, 50, nullptr},
        {"duplicate with NONE", "boards", "oak", {}, 1, Op::Add, 1, CURRENCY::NONE, 1, {}, nullptr},
        {"a first unit is allowed", "boards", "oak", {}, 0, Op::Add, 1, CURRENCY::COINS, 1, {}, nullptr},
        {"two at once from none is refused", "boards", "oak", {}, 0, Op::Add, 2, CURRENCY::COINS, 0, 100, nullptr},
        {"set beyond one paid in premium", "boards", "comet", {}, 0, Op::Set, 3, CURRENCY::PREMIUM, 0, 3000, nullptr},
        {"set beyond one with NONE holds one", "boards", "comet", {}, 0, Op::Set, 3, CURRENCY::NONE, 1, {}, nullptr},
        {"set to 0 is always allowed", "boards", "oak", {}, 1, Op::Set, 0, CURRENCY::COINS, 0, {}, nullptr},
        {"multi-ownership adds", "boosts", "magnet", {}, 0, Op::Add, 5, CURRENCY::COINS, 5, {}, nullptr},
        {"below 0 is refused", "boards", "oak", {}, 1, Op::Add, -2, CURRENCY::COINS, 1, {}, ShopProduct::kBelowZero},
        {"a set below 0 is refused",
         "boards",
         "oak",
         {},
         1,
         Op::Set,
         -1,
         CURRENCY::COINS,
         1,
         {},
         ShopProduct::kBelowZero},
        {"a level outside the four pays 0", "boards", "oak", 7, 1, Op::Add, 1, CURRENCY::COINS, 1, 0, nullptr},
        // A lowered count of a single-ownership product held more than once takes no money.
        {"lowered from 5 to 3 takes nothing", "boards", "pine", {}, 5, Op::Set, 3, CURRENCY::COINS, 1, {}, nullptr},
        {"a count beyond 32 bits is refused",
         "boosts",
         "magnet",
         {},
         kMax - 1,
         Op::Add,
         5,
         CURRENCY::COINS,
         kMax - 1,
         {},
         ShopProduct::kBeyondLimit},
        {"a compensation beyond 32 bits is refused",
         "boards",
         "comet",
         {},
         1,
         Op::Add,
         3000000,
         CURRENCY::COINS,
         1,
         {},
         "The compensation for shopProduct : Comet is beyond 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto product = Product(c.category, c.product);
        ASSERT_TRUE(product);
        const LEVELS level = product->Level;
        if (c.level) product->Level = static_cast<LEVELS>(*c.level);
        // Written straight to the field, past the ownership rule, which is how pine can start with
        // 5 units in a single-ownership category.
        product->Quantity = c.owned;
        // Starting from 7 instead of 0 lets a wrong deduction show as well as a wrong payment, and
        // reveals money that went to the other currency.
        for (CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM}) MoneyController::SetWalletBalance(currency, 7);

        auto offered = c.op == Op::Add ? product->TryAddQuantity(c.quantity, c.currency)
                                       : product->TrySetQuantity(c.quantity, c.currency);
        auto outcome = Await(offered);
        if (c.error) {
            // The fallback text makes a call that resolved by mistake fail the comparison with a
            // readable word, without reading an empty optional.
            EXPECT_EQ(outcome.error.value_or("resolved"), c.error);
        } else {
            ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
            const OfferedProductPtr& result = *outcome.value;
            EXPECT_EQ(result->Quantity, c.quantity) << "the offered reference carries the quantity asked for";
            EXPECT_EQ(result->ProductId, c.product);
            // Fatal on a mismatch, because the lines below dereference the transaction.
            ASSERT_EQ(result->HasMoneyCompensation(), c.compensation.has_value());
            if (c.compensation) {
                EXPECT_EQ(result->Transaction->Amount, *c.compensation);
                EXPECT_EQ(result->Transaction->Currency, c.currency);
            }
        }
        EXPECT_EQ(product->Quantity, c.expectedQuantity);
        for (CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM}) {
            // Only the row's own currency may change. A duplicate oak paid in coins expects 7 + 50
            // = 57 coins and still 7 premium.
            const int32_t earned = c.compensation && currency == c.currency ? *c.compensation : 0;
            EXPECT_EQ(Balance(currency), 7 + earned);
        }
        // Rows without a forced level rely on the product's own one, so it is put back before the
        // next row.
        product->Level = level;
    }
}

// The steps build on one another: the first grant makes oak owned, which turns the later grants of
// the same reference into duplicates.
TEST_F(Ownership, CatalogueFormsLookUpSaveAndAnswerNoneForAGrantPaidInMoney) {
    auto catalogue = Value(ShopSDK::GetCatalogue(false, false, false));
    ASSERT_TRUE(catalogue);
    auto reference = std::make_shared<ShopProductRef>();
    reference->CategoryId = "boards";
    reference->ProductId = "oak";
    reference->Quantity = 1;

    EXPECT_EQ(Value(catalogue->AddProductQuantity(reference, true, CURRENCY::COINS, true)), Product("boards", "oak"));
    EXPECT_EQ((*DataCache::GetJSONObject(ShopCatalogue::CACHE_KEY))["boards"]["products"][1]["quantity"].AsInt(), 1)
        << "saved when asked";
    {
        // The capture must be open before the grant, because the message is written while the
        // grant is handled.
        backendtest::AllLogTags tags;
        platform::LogCapture log;
        // A grant paid in money resolves with null and raises no error, so a caller has to test
        // the product before using it.
        EXPECT_EQ(Value(catalogue->AddProductQuantity(reference, false, CURRENCY::COINS, true)), nullptr)
            << "a duplicate paid in money";
        EXPECT_TRUE(log.Contains("Offer financial compensation of 50 COINS for shopProduct : Oak"));
    }
    EXPECT_EQ(Value(catalogue->AddProductQuantity(reference, false, CURRENCY::NONE, true)), Product("boards", "oak"))
        << "a duplicate refused with NONE answers the unchanged product";
    // The one duplicate granted with COINS accounts for all 50; the first unit and the duplicate
    // with NONE pay nothing.
    EXPECT_EQ(Balance(CURRENCY::COINS), 50);

    reference->Quantity = 0;
    EXPECT_EQ(Value(catalogue->SetProductQuantity(reference, CURRENCY::NONE))->Quantity, 0);
    reference->ProductId = "nowhere";
    // An unknown product is reported as an error, unlike the null that stands for a grant paid in
    // money.
    EXPECT_NE(Error(catalogue->TryAddProductQuantity(reference, CURRENCY::COINS)), "");
}

}  // namespace
