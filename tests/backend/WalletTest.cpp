// A wallet's balance stays within 0 and the 32-bit range whatever the change, and a refused change leaves it as it
// was.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "backend/Wallet.h"

namespace {

using Orvane::Services::MetaGame::Money::Wallet;
using Orvane::Services::MetaGame::Shop::CURRENCY;

// It is held in 64 bits so that kMax + 1 is a real number one above the limit and not an overflow.
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

TEST(Wallet, AddAmountIsCheckedBothWays) {
    struct Case {
        int32_t balance;
        int64_t change;
        // No balance is negative, so -1 is free to mark a refusal.
        int64_t expected;  // -1: refused
        const char* error;
    };
    // Both limits are met exactly and then passed by one: 30 - 30 gives 0, 30 - 31 is refused.
    // Adding 5 to the largest 64-bit number would overflow even the wide type, so the limit has to
    // be checked without relying on that sum.
    const Case cases[] = {
        {30, 20, 50, nullptr},
        {30, -30, 0, nullptr},
        {30, -31, -1, "You don't have enough COINS"},
        {0, kMax, kMax, nullptr},
        {1, kMax, -1, "The COINS balance can not exceed 2147483647"},
        {5, std::numeric_limits<int64_t>::max(), -1, "The COINS balance can not exceed 2147483647"},
        {5, std::numeric_limits<int64_t>::min(), -1, "You don't have enough COINS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.change));
        Wallet wallet(CURRENCY::COINS, c.balance);
        if (c.expected < 0) {
            try {
                wallet.AddAmount(c.change);
                // ADD_FAILURE throws nothing, so the checks on the balance and the count still run
                // after it.
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_EQ(wallet.Amount, c.balance);
            EXPECT_EQ(wallet.ChangeCount(), 0u);
        } else {
            EXPECT_EQ(wallet.AddAmount(c.change), c.expected);
            EXPECT_EQ(wallet.ChangeCount(), 1u);
        }
    }
}

TEST(Wallet, SetBalanceRefusesWhatNoBalanceCanBe) {
    Wallet wallet(CURRENCY::PREMIUM, 4);
    EXPECT_EQ(wallet.SetBalance(9), 9);
    EXPECT_THROW(wallet.SetBalance(-1), std::runtime_error);
    EXPECT_THROW(wallet.SetBalance(kMax + 1), std::runtime_error);
    EXPECT_EQ(wallet.GetView().Amount, 9);
    EXPECT_EQ(wallet.GetView().Currency, CURRENCY::PREMIUM);
    // Of the three calls only the accepted one counts as a change.
    EXPECT_EQ(wallet.ChangeCount(), 1u);
}

}  // namespace
