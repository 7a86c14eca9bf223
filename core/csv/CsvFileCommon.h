#pragma once
// What the tab-separated table reader and writer share: the special characters of a cell (the delimiter, the quote
// and the two line-break characters). Every table of this game is TAB-delimited with double quotes.

#include <array>

namespace uvo {

class CsvFileCommon {
public:
    static constexpr int DelimiterIndex = 0;
    static constexpr int QuoteIndex = 1;

    std::array<char, 4> SpecialChars{'\t', '"', '\r', '\n'};

    char Delimiter() const { return SpecialChars[DelimiterIndex]; }
    void SetDelimiter(char c) { SpecialChars[DelimiterIndex] = c; }
    char Quote() const { return SpecialChars[QuoteIndex]; }
    void SetQuote(char c) { SpecialChars[QuoteIndex] = c; }
};

// What the reader makes of an empty line.
enum class EmptyLineBehavior { NoColumns = 0, EmptyColumn = 1, Ignore = 2, EndOfFile = 3 };

}  // namespace uvo
