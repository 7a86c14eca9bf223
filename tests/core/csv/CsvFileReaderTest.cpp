// The tab-separated table reader and writer: quoting, empty cells, line breaks inside cells, empty lines, and the
// writer's output read back unchanged.
#include "core/csv/CsvFileReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/csv/CsvFileWriter.h"
#include "core/csv/DataTable.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A fresh reader for each text keeps cases apart, and the 0 means that no header rows are dropped.
Rows ReadWith(const std::string& text, uvo::EmptyLineBehavior behavior) {
    std::istringstream stream(text);
    uvo::CsvFileReader reader(stream, behavior);
    Rows rows;
    reader.ReadAll(&rows, 0);
    return rows;
}

TEST(CsvFileReader, ReadsCellsAsWritten) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    // A quote opens a quoted cell only at the start of that cell. Inside it, two quotes stand for
    // one, and tabs and line breaks are plain text. In the third case the last tab still opens a
    // cell, so the row ends with an empty one.
    const std::vector<Case> cases = {
        {"plain cells", "a\tb\tc\n", {{"a", "b", "c"}}},
        {"empty cells keep their place", "a\t\tc\n\tb\t\n", {{"a", "", "c"}, {"", "b", ""}}},
        {"a quoted cell with a doubled quote, then a trailing delimiter", "a\t\"b\"\"c\"\t\n", {{"a", "b\"c", ""}}},
        {"a quoted cell holds the delimiter", "\"a\tb\"\tc\n", {{"a\tb", "c"}}},
        {"a quoted cell goes on across a line break", "\"one\ntwo\"\tx\ny\n", {{"one\ntwo", "x"}, {"y"}}},
        {"text after the closing quote joins the cell", "\"b\"c\td\n", {{"bc", "d"}}},
        {"a quote inside an unquoted cell is kept", "a\"b\tc\n", {{"a\"b", "c"}}},
        {"CR LF line ends", "a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"a byte-order mark is skipped", "\xEF\xBB\xBFID\tx\n", {{"ID", "x"}}},
        {"one line break at the end adds no row", "a\n", {{"a"}}},
        {"no line break at the end", "a\tb", {{"a", "b"}}},
        {"an unclosed quote ends with the input", "\"abc\ndef", {{"abc\ndef"}}},
    };
    for (const Case& c : cases) {
        // NoColumns shows an empty line as a row without cells, so a line break wrongly counted at
        // the end of the input would appear as an extra row.
        EXPECT_EQ(ReadWith(c.text, uvo::EmptyLineBehavior::NoColumns), c.rows) << c.name;
    }
}

TEST(CsvFileReader, EmptyLinesFollowTheChosenBehaviour) {
    // The middle line is empty. It becomes a row without cells, a row with one empty cell, or no
    // row; with EndOfFile reading stops there and b is never reached.
    const std::string text = "a\n\nb\n";
    EXPECT_EQ(ReadWith(text, uvo::EmptyLineBehavior::NoColumns), (Rows{{"a"}, {}, {"b"}}));
    EXPECT_EQ(ReadWith(text, uvo::EmptyLineBehavior::EmptyColumn), (Rows{{"a"}, {""}, {"b"}}));
    EXPECT_EQ(ReadWith(text, uvo::EmptyLineBehavior::Ignore), (Rows{{"a"}, {"b"}}));
    EXPECT_EQ(ReadWith(text, uvo::EmptyLineBehavior::EndOfFile), (Rows{{"a"}}));
}

TEST(CsvFileReader, ReadAllDropsTheHeaderRowsAndRowsAreReusedWithoutLeftovers) {
    std::istringstream stream("ID\tName\n1\ta\tb\n2\tc\n");
    const uvo::DataTable table = uvo::CsvFileReader::ReadAll(stream, 1);
    // Rows keep their own width: the header has two cells, the first data row three, and nothing
    // is cut or filled up.
    EXPECT_EQ(table.rows, (Rows{{"1", "a", "b"}, {"2", "c"}}));

    std::istringstream again("a\tb\tc\nd\n");
    uvo::CsvFileReader reader(again);
    std::vector<std::string> row;
    ASSERT_TRUE(reader.ReadRow(&row));
    // The vector still holds a, b and c from the first row, so ReadRow has to clear it or the
    // short row would keep old cells.
    ASSERT_TRUE(reader.ReadRow(&row));
    EXPECT_EQ(row, (std::vector<std::string>{"d"}));
    EXPECT_FALSE(reader.ReadRow(&row));
}

TEST(CsvFileReader, NullListsAreArgumentErrorsNamingThem) {
    std::istringstream stream("a\n");
    uvo::CsvFileReader reader(stream);
    // The message is the name of the argument, which EXPECT_THROW alone would not compare.
    try {
        reader.ReadRow(nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "columns");
    }
    try {
        reader.ReadAll(nullptr, 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "dataGrid");
    }
}

TEST(CsvFileWriter, QuotesOnlyCellsWithSpecialCharactersAndReadsBackUnchanged) {
    const Rows rows = {{"plain", "tab\there", "say \"hi\"", "two\nlines", ""}, {"x"}};
    std::ostringstream out;
    uvo::CsvFileWriter writer(out);
    writer.WriteAll(rows);
    // A tab, a quote or a line break puts a cell in quotes, with inner quotes doubled. Rows end in
    // CR LF, while the break inside the cell stays as it was. The empty last cell shows only as
    // the tab before the CR LF.
    EXPECT_EQ(out.str(), "plain\t\"tab\there\"\t\"say \"\"hi\"\"\"\t\"two\nlines\"\t\r\nx\r\n");
    EXPECT_EQ(ReadWith(out.str(), uvo::EmptyLineBehavior::NoColumns), rows);
}

TEST(DataTable, TypedGettersFallBackToTheirDefaultOnEmptyCells) {
    uvo::DataTable table;
    // The getters take the row first, then the column, both counted from 0. Row 0 holds mostly
    // readable values, row 1 mostly those that a getter refuses or replaces.
    table.rows = {{"", "TRUE", "-12", "9000000000", "2.5", "1_2"}, {"x", "no", "1.5", "", "abc", "1_2_3"}};
    EXPECT_EQ(table.GetString(0, 0, "def"), "def");
    EXPECT_EQ(table.GetString(1, 0, "def"), "x");
    EXPECT_EQ(table.GetString(5, 5, "def"), "def") << "beyond the table";
    EXPECT_TRUE(table.GetBool(0, 1, false));
    EXPECT_TRUE(table.GetBool(0, 0, true));
    // The default covers empty cells only; text that is no boolean throws.
    EXPECT_THROW(table.GetBool(1, 1, false), std::invalid_argument);
    EXPECT_EQ(table.GetInt(0, 2, 7), -12);
    EXPECT_EQ(table.GetInt(0, 0, 7), 7);
    EXPECT_THROW(table.GetInt(1, 2, 0), std::invalid_argument);
    EXPECT_EQ(table.GetLong(0, 3, 0), 9000000000LL);
    // The value fits 64 bits but not 32, and GetInt throws instead of cutting it down.
    EXPECT_THROW(table.GetInt(0, 3, 0), std::invalid_argument) << "beyond 32 bits";
    EXPECT_FLOAT_EQ(table.GetFloat(0, 4), 2.5f);
    // GetFloat is more lenient than GetInt: text that is no number reads as 0 and does not throw.
    EXPECT_FLOAT_EQ(table.GetFloat(1, 4), 0.0f);
    EXPECT_EQ(table.GetVector2(0, 5, {9, 9}), glm::vec2(1, 2));
    // Three parts do not make a two-part vector, so the whole default comes back, not the first
    // two numbers.
    EXPECT_EQ(table.GetVector2(1, 5, {9, 9}), glm::vec2(9, 9));
}

}  // namespace
