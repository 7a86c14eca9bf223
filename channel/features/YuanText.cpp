/*
 * Works in whole-number division and text edits throughout: Short trims what Fixed returns, and In
 * places an amount that is already formatted.
 */
#include "channel/features/YuanText.h"

#include <fmt/format.h>

std::string YuanText::Fixed(StoredRecord::Fen fen) {
    const bool negative = fen < 0;
    // Magnitudes in unsigned, so the lowest value does not overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(fen) : static_cast<uint64_t>(fen);
    // The sign is written separately because -5 fen has a whole part of 0, which could not carry
    // it: the result is "-0.05".
    return fmt::format("{}{}.{:02}", negative ? "-" : "", magnitude / 100, magnitude % 100);
}

std::string YuanText::Short(StoredRecord::Fen fen) {
    std::string text = Fixed(fen);
    while (text.back() == '0') text.pop_back();
    // 3000 fen goes from "30.00" to "30." to "30"; the point stops the trimming before the zero of
    // 30.
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string YuanText::In(std::string_view pattern, const std::string& amount) {
    std::string text(pattern);
    const size_t at = text.find("{0}");
    // Only the first {0} is replaced; a pattern without one comes back unchanged.
    if (at != std::string::npos) text.replace(at, 3, amount);
    return text;
}
