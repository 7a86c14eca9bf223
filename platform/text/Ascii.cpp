/*
 * Folds only the bytes A to Z through one shared helper, so lowering keeps the text's length and
 * the comparison needs no lowered copies.
 */
#include "platform/text/Ascii.h"

#include <algorithm>

namespace platform {

namespace {

char LowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerByte);
    return lower;
}

bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerByte(x) == LowerByte(y); });
}

}  // namespace platform
