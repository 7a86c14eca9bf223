/*
 * Changes the balance through one range check. SetBalance and AddAmount both pass the candidate
 * value to Checked before assigning it, so when Checked throws, neither Amount nor the change
 * counter has moved.
 */
#include "backend/Wallet.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Orvane::Services::MetaGame::Money {

using Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

int32_t Wallet::Checked(int64_t amount) const {
    if (amount < 0) throw std::runtime_error(kNotEnough + CURRENCY_METHODS::GetName(Currency));
    if (amount > std::numeric_limits<int32_t>::max()) {
        throw std::runtime_error("The " + CURRENCY_METHODS::GetName(Currency) + " balance can not exceed " +
                                 std::to_string(std::numeric_limits<int32_t>::max()));
    }
    return static_cast<int32_t>(amount);
}

int32_t Wallet::SetBalance(int64_t amount) {
    Amount = Checked(amount);
    ++_changes;
    return Amount;
}

int32_t Wallet::AddAmount(int64_t amount) {
    // Both sides fit in 33 bits, so the 64-bit sum cannot overflow before the check.
    const int64_t bounded = amount < -(int64_t{1} << 40)  ? -(int64_t{1} << 40)
                            : amount > (int64_t{1} << 40) ? (int64_t{1} << 40)
                                                          : amount;
    // With 100 held, -150 gives -50 and is refused. Clamping cannot turn a refusal into an
    // acceptance: 2^40 is far beyond the 32-bit range, so a clamped change still lands outside it
    // from any balance.
    Amount = Checked(int64_t{Amount} + bounded);
    ++_changes;
    return Amount;
}

}  // namespace Orvane::Services::MetaGame::Money
