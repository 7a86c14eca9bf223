/*
 * Turns a character stream into rows of cells. ReadRow has ReadLine load one line into CurrLine,
 * then moves CurrPos across it, picking the quoted or unquoted method by each cell's first
 * character. Both leave CurrPos on a delimiter or at the line's end, which tells ReadRow whether
 * another cell follows. A quoted cell may call ReadLine itself, so CurrLine can change in the
 * middle of a row.
 */
#include "core/csv/CsvFileReader.h"

#include <fstream>
#include <stdexcept>

namespace uvo {

CsvFileReader::CsvFileReader(std::istream& reader, EmptyLineBehavior behavior)
    : emptyLineBehavior(behavior), Reader(&reader) {}

CsvFileReader::CsvFileReader(const std::filesystem::path& path, EmptyLineBehavior behavior)
    : emptyLineBehavior(behavior) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) throw std::runtime_error("cannot open the table " + path.string());
    _owned = std::move(file);
    Reader = _owned.get();
}

DataTable CsvFileReader::ReadAll(std::istream& stream, int n) {
    DataTable table;
    CsvFileReader reader(stream, EmptyLineBehavior::NoColumns);
    reader.ReadAll(&table.rows, n);
    return table;
}

bool CsvFileReader::ReadAll(std::vector<std::vector<std::string>>* dataGrid, int n) {
    if (!dataGrid) throw std::invalid_argument("dataGrid");
    std::vector<std::string> row;
    // Skipped rows are parsed too, so n counts rows, not lines: a quoted cell spanning three lines
    // still counts once.
    for (int index = 0; ReadRow(&row); ++index) {
        if (index >= n) dataGrid->push_back(row);
    }
    return true;
}

bool CsvFileReader::ReadLine() {
    if (!std::getline(*Reader, CurrLine)) return false;
    if (_first) {
        _first = false;
        if (CurrLine.rfind("\xEF\xBB\xBF", 0) == 0) CurrLine.erase(0, 3);
    }
    // getline stops at LF and leaves the CR of a CR LF ending. Inside a quoted cell this also
    // turns CR LF into a bare LF.
    if (!CurrLine.empty() && CurrLine.back() == '\r') CurrLine.pop_back();
    CurrPos = 0;
    return true;
}

bool CsvFileReader::ReadRow(std::vector<std::string>* columns) {
    if (!columns) throw std::invalid_argument("columns");
    for (;;) {
        if (!ReadLine()) return false;
        if (!CurrLine.empty()) break;
        switch (emptyLineBehavior) {
            case EmptyLineBehavior::Ignore:
                continue;
            case EmptyLineBehavior::EndOfFile:
                return false;
            case EmptyLineBehavior::NoColumns:
                columns->clear();
                return true;
            case EmptyLineBehavior::EmptyColumn:
                // Leaves only the switch; the break after it ends the loop, and the empty line
                // then yields one empty cell.
                break;
        }
        break;
    }
    size_t count = 0;
    for (;;) {
        std::string column =
            CurrPos < CurrLine.size() && CurrLine[CurrPos] == Quote() ? ReadQuotedColumn() : ReadUnquotedColumn();
        // Overwrites the strings of the caller's previous row; the resize below drops leftovers
        // when this row is shorter.
        if (count < columns->size()) {
            (*columns)[count] = std::move(column);
        } else {
            columns->push_back(std::move(column));
        }
        ++count;
        // For "a" plus a delimiter, CurrPos goes from 1 to 2 and the next pass adds an empty cell
        // before stopping here.
        if (CurrPos >= CurrLine.size()) break;
        ++CurrPos;  // the delimiter
    }
    columns->resize(count);
    return true;
}

std::string CsvFileReader::ReadQuotedColumn() {
    std::string column;
    ++CurrPos;
    for (;;) {
        if (CurrPos >= CurrLine.size()) {
            if (!ReadLine()) return column;
            column += '\n';
            continue;
        }
        const char c = CurrLine[CurrPos];
        if (c == Quote()) {
            if (CurrPos + 1 < CurrLine.size() && CurrLine[CurrPos + 1] == Quote()) {
                column += c;
                CurrPos += 2;
                continue;
            }
            ++CurrPos;
            // Text after the closing quote belongs to the column as it stands.
            column += ReadUnquotedColumn();
            return column;
        }
        column += c;
        ++CurrPos;
    }
}

std::string CsvFileReader::ReadUnquotedColumn() {
    const size_t start = CurrPos;
    const size_t end = CurrLine.find(Delimiter(), start);
    CurrPos = end == std::string::npos ? CurrLine.size() : end;
    return CurrLine.substr(start, CurrPos - start);
}

}  // namespace uvo
