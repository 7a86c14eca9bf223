/*
 * Writes rows as delimited text, quoting just the cells that need it. The path overload opens the
 * file and passes it to a local writer, whose WriteAll sends each row through WriteRow.
 */
#include "core/csv/CsvFileWriter.h"

#include <fstream>
#include <stdexcept>

namespace uvo {

void CsvFileWriter::WriteRow(const std::vector<std::string>& columns) {
    // Rebuilds both cached strings on the first row and after SetQuote has changed the quote
    // character.
    if (OneQuote.empty() || OneQuote[0] != Quote()) {
        OneQuote = std::string(1, Quote());
        TwoQuotes = std::string(2, Quote());
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) *Writer << Delimiter();
        const std::string& column = columns[i];
        if (column.find_first_of(std::string(SpecialChars.begin(), SpecialChars.end())) == std::string::npos) {
            *Writer << column;
            continue;
        }
        std::string quoted;
        // With the double quote, a"b is written as "a""b".
        for (char c : column) quoted += c == Quote() ? TwoQuotes : std::string(1, c);
        *Writer << OneQuote << quoted << OneQuote;
    }
    *Writer << "\r\n";
}

void CsvFileWriter::WriteAll(const std::vector<std::vector<std::string>>& rows) {
    for (const auto& row : rows) WriteRow(row);
}

void CsvFileWriter::WriteAll(const std::filesystem::path& path, const std::vector<std::vector<std::string>>& rows) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write the table " + path.string());
    CsvFileWriter writer(file);
    writer.WriteAll(rows);
    // Pushes out buffered output first, so that the check below also catches a write that fails
    // late.
    file.flush();
    if (!file) throw std::runtime_error("cannot write the table " + path.string());
}

}  // namespace uvo
