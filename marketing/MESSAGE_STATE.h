#pragma once
// The answer of a native popup: the message box's OK, the dialog's yes or no, the rate-us popup's three buttons, and
// CLOSED for a popup that ended without one of them (dismissed, an index the popup does not have, a bridge failure).

#include "platform/reflect/EnumNames.h"

enum class MESSAGE_STATE { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };

template <>
struct platform::EnumNames<MESSAGE_STATE> {
    static constexpr EnumEntry<MESSAGE_STATE> Entries[] = {
        {MESSAGE_STATE::OK, "OK"},         {MESSAGE_STATE::YES, "YES"},       {MESSAGE_STATE::NO, "NO"},
        {MESSAGE_STATE::RATED, "RATED"},   {MESSAGE_STATE::REMIND, "REMIND"}, {MESSAGE_STATE::DECLINED, "DECLINED"},
        {MESSAGE_STATE::CLOSED, "CLOSED"},
    };
};
