#pragma once
// Writes tab-separated tables that CsvFileReader reads back: a cell holding a special character goes between
// quotes with its quotes doubled, and every row ends with CR LF.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/csv/CsvFileCommon.h"

namespace uvo {

class CsvFileWriter : public CsvFileCommon {
public:
    // The stream must outlive the writer.
    explicit CsvFileWriter(std::ostream& writer) : Writer(&writer) {}

    void WriteRow(const std::vector<std::string>& columns);
    void WriteAll(const std::vector<std::vector<std::string>>& rows);
    // Writes the rows to a new file (replacing one there); throws std::runtime_error when it cannot be written.
    static void WriteAll(const std::filesystem::path& path, const std::vector<std::vector<std::string>>& rows);

private:
    std::ostream* Writer;
    std::string OneQuote;
    std::string TwoQuotes;
};

}  // namespace uvo
