/*
 * Fills a skill record from the text cells of one table row, by fixed column position. Cell
 * rejects a missing column and Parse a malformed number, both by throwing TableCellError with the
 * column counted from 0, to which the table reader adds its own row and table name.
 */
#include "game/race/skills/SkillDataContent.h"

#include <charconv>

namespace {

constexpr const char* kColumns[] = {"ID", "Level", "UpgradeCost", "SkillAttribute", "IsPercent"};

const std::string& Cell(const std::vector<std::string>& row, int column) {
    if (static_cast<size_t>(column) >= row.size()) {
        throw TableCellError(column, std::string("the cell ") + kColumns[column] + " is missing");
    }
    return row[static_cast<size_t>(column)];
}

template <class T>
T Parse(const std::vector<std::string>& row, int column, const char* what) {
    const std::string& text = Cell(row, column);
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole cell has to be consumed: "12a" stops at the letter and is refused, as are an
    // out-of-range number and a leading space.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw TableCellError(column, std::string(kColumns[column]) + " \"" + text + "\" is not " + what);
    }
    return value;
}

}  // namespace

void SkillDataContent::GetFromTxtData(const std::vector<std::string>& row) {
    ID = Parse<int32_t>(row, 0, "an integer");
    Level = Parse<int32_t>(row, 1, "an integer");
    UpgradeCost = Parse<int32_t>(row, 2, "an integer");
    SkillAttribute = Parse<float>(row, 3, "a number");
    IsPercent = Cell(row, 4) == "1";
}
