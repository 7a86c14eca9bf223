#pragma once
// Why money moved: the daily reward's restore pays as PAYMENT; every other caller passes NONE.

#include <cstdint>

namespace Orvane::Services::MetaGame::Money {

enum class TransactionSource : int32_t { NONE = 0, GIFT = 1, PAYMENT = 2 };

}  // namespace Orvane::Services::MetaGame::Money
