#pragma once
// Reads tab-separated tables row by row: quoted cells (which may hold the delimiter, doubled quotes and line breaks)
// and unquoted ones; a trailing delimiter gives a last empty cell. Lines may end in LF or CR LF.

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/csv/CsvFileCommon.h"
#include "core/csv/DataTable.h"

namespace uvo {

class CsvFileReader : public CsvFileCommon {
public:
    // The stream must outlive the reader.
    CsvFileReader(std::istream& reader, EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);
    // Throws std::runtime_error naming the path when it cannot be opened.
    CsvFileReader(const std::filesystem::path& path,
                  EmptyLineBehavior emptyLineBehavior = EmptyLineBehavior::NoColumns);

    // The whole stream as a table (empty lines give empty rows), without its first n rows. A UTF-8 byte-order mark
    // is skipped.
    static DataTable ReadAll(std::istream& stream, int n);
    // Appends every row after the first n to dataGrid; true.
    bool ReadAll(std::vector<std::vector<std::string>>* dataGrid, int n);
    // The next row into columns; false at the end of the input. Throws std::invalid_argument for a null list.
    bool ReadRow(std::vector<std::string>* columns);

    EmptyLineBehavior emptyLineBehavior;

private:
    bool ReadLine();
    std::string ReadQuotedColumn();
    std::string ReadUnquotedColumn();

    std::unique_ptr<std::istream> _owned;
    std::istream* Reader;
    std::string CurrLine;
    size_t CurrPos = 0;
    bool _first = true;
};

}  // namespace uvo
