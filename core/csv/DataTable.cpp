/*
 * Finds text cells by row and column and converts them on every call, keeping no parsed values.
 * The getters share one bounds-checked lookup that returns null outside the table, and the numeric
 * ones share a parser that must use up the whole text. Malformed text throws in the boolean and
 * integer getters, while the float and vector getters fall back to a value.
 */
#include "core/csv/DataTable.h"

#include <charconv>
#include <stdexcept>

#include "platform/text/Ascii.h"

namespace uvo {

namespace {

template <class T>
bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    // Parsing skips no spaces and takes no plus sign, so " 12" and "+12" fail. "12x" stops at the
    // x, leaving ptr short of end, and a value too large for T sets ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

template <class T>
T ParseInteger(const std::string& text) {
    T value{};
    if (!ParseWhole(text, value)) throw std::invalid_argument("not an integer: \"" + text + "\"");
    return value;
}

}  // namespace

const std::string* DataTable::Cell(int row, int column) const {
    if (row < 0 || column < 0 || static_cast<size_t>(row) >= rows.size()) return nullptr;
    const auto& cells = rows[static_cast<size_t>(row)];
    // Rows may differ in length, so the column is checked against this row's own cells.
    if (static_cast<size_t>(column) >= cells.size()) return nullptr;
    return &cells[static_cast<size_t>(column)];
}

std::string DataTable::GetString(int row, int column, const std::string& defaultValue) const {
    const std::string* cell = Cell(row, column);
    return cell && !cell->empty() ? *cell : defaultValue;
}

bool DataTable::GetBool(int row, int column, bool defaultValue) const {
    const std::string* cell = Cell(row, column);
    if (!cell || cell->empty()) return defaultValue;
    if (platform::AsciiEqualsIgnoreCase(*cell, "true")) return true;
    if (platform::AsciiEqualsIgnoreCase(*cell, "false")) return false;
    throw std::invalid_argument("not a boolean: \"" + *cell + "\"");
}

int32_t DataTable::GetInt(int row, int column, int32_t defaultValue) const {
    const std::string* cell = Cell(row, column);
    return !cell || cell->empty() ? defaultValue : ParseInteger<int32_t>(*cell);
}

int64_t DataTable::GetLong(int row, int column, int64_t defaultValue) const {
    const std::string* cell = Cell(row, column);
    return !cell || cell->empty() ? defaultValue : ParseInteger<int64_t>(*cell);
}

float DataTable::GetFloat(int row, int column) const {
    const std::string* cell = Cell(row, column);
    float value = 0;
    if (!cell || !ParseWhole(*cell, value)) return 0;
    return value;
}

glm::vec2 DataTable::GetVector2(int row, int column, glm::vec2 defaultValue) const {
    const std::string* cell = Cell(row, column);
    if (!cell) return defaultValue;
    const size_t split = cell->find('_');
    // "1.5_2" splits at index 3 into 1.5 and 2. "1_2_3" is refused here for its second underscore,
    // and "1_" fails below because an empty half does not parse.
    if (split == std::string::npos || cell->find('_', split + 1) != std::string::npos) return defaultValue;
    float x = 0;
    float y = 0;
    if (!ParseWhole(cell->substr(0, split), x) || !ParseWhole(cell->substr(split + 1), y)) return defaultValue;
    return {x, y};
}

}  // namespace uvo
