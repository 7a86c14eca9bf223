#pragma once
// The one decimal formatter of the red-envelope texts: amounts are whole fen, so the yuan text is exact, never a
// float rounded on the way ("{0:0.00}" gives "8.80", "{0:0.##}" gives "8.8" and "30"). A pattern names the amount
// with {0}, as in "余额满{0}元即可提现".

#include <string>
#include <string_view>

#include "channel/features/StoredRecord.h"

class YuanText {
public:
    YuanText() = delete;

    // Two decimals always ("0.00").
    static std::string Fixed(StoredRecord::Fen fen);
    // Up to two decimals, trailing zeros dropped ("0.##").
    static std::string Short(StoredRecord::Fen fen);
    // The pattern with {0} replaced by the text.
    static std::string In(std::string_view pattern, const std::string& amount);
};
