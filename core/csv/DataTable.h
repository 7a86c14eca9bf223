#pragma once
// A table read from a tab-separated file: its rows of text cells, with typed getters that fall back to a default
// for an empty cell. The reader fills `rows` only.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace uvo {

class DataTable {
public:
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> columnNames;
    int32_t columnNumber = 0;

    // Out-of-range rows and columns read as empty cells.
    std::string GetString(int row, int column, const std::string& defaultValue) const;
    // "True" or "False" in any case; anything else throws std::invalid_argument.
    bool GetBool(int row, int column, bool defaultValue) const;
    // A decimal integer filling the cell; anything else throws std::invalid_argument.
    int32_t GetInt(int row, int column, int32_t defaultValue) const;
    int64_t GetLong(int row, int column, int64_t defaultValue) const;
    // A number written with a dot, whatever the locale; 0 when it does not parse.
    float GetFloat(int row, int column) const;
    // "x_y": exactly two numbers, else the default.
    glm::vec2 GetVector2(int row, int column, glm::vec2 defaultValue) const;

private:
    const std::string* Cell(int row, int column) const;
};

}  // namespace uvo
