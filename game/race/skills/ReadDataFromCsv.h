#pragma once
// Turns a tab-separated data table (UTF-8, one header row) into typed row records. Every fault is a data error
// that names the table, the row (counted from 1, the header being row 1) and the column (counted from 1).

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/csv/CsvFileReader.h"
#include "game/race/skills/BaseDataContent.h"

class TableDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReadDataFromCsv {
public:
    // The rows in order. `name` names the table in errors.
    template <class T>
    static std::vector<T> ReadDateTableToList(const std::string& name, const std::string& text) {
        static_assert(std::is_base_of_v<BaseDataContent, T>);
        std::istringstream stream(text);
        const uvo::DataTable table = uvo::CsvFileReader::ReadAll(stream, 1);
        std::vector<T> records;
        for (size_t i = 0; i < table.rows.size(); ++i) {
            T record;
            try {
                record.GetFromTxtData(table.rows[i]);
            } catch (const TableCellError& e) {
                throw TableDataError(name + ": row " + std::to_string(i + 2) + ", column " +
                                     std::to_string(e.Column + 1) + ": " + e.what());
            }
            records.push_back(std::move(record));
        }
        return records;
    }

    // The rows by ID; a repeated ID is a data error.
    template <class T>
    static std::map<int, T> ReadDateTableToDic(const std::string& name, const std::string& text) {
        std::map<int, T> records;
        std::vector<T> list = ReadDateTableToList<T>(name, text);
        for (size_t i = 0; i < list.size(); ++i) {
            const int id = list[i].ID;
            if (!records.emplace(id, std::move(list[i])).second) {
                throw TableDataError(name + ": row " + std::to_string(i + 2) + ", column 1: the ID " +
                                     std::to_string(id) + " is repeated");
            }
        }
        return records;
    }
};
