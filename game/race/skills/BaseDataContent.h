#pragma once
// Base of the typed row records of the data tables: a row's key, and the parsing of one row of cells.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A cell that does not hold what its column needs; the table loader adds the file and the row.
class TableCellError : public std::runtime_error {
public:
    TableCellError(int column, const std::string& what) : std::runtime_error(what), Column(column) {}
    // Zero-based.
    int Column;
};

class BaseDataContent {
public:
    virtual ~BaseDataContent() = default;

    int32_t ID = 0;

    // Fills the record from one row; throws TableCellError for a cell it cannot use.
    virtual void GetFromTxtData(const std::vector<std::string>& /*row*/) {}
};
