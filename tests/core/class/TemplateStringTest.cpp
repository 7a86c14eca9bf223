/*
 * Checks the filling of named placeholders in text and in files. TemplateString makes one pass
 * over the input, taking values literally and never looking again at what it has inserted.
 * TemplateFile applies the same replacement to a file, writes the outcome and also returns it, so
 * the test compares both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/class/TemplateFile.h"
#include "core/class/TemplateString.h"
#include "platform/log/Log.h"
#include "tests/support/TemporaryFolder.h"

using Zorbel::Tools::Class::TemplateFile;
using Zorbel::Tools::Class::TemplateString;

TEST(TemplateStringTest, PlaceholdersAreReplacedByTheirValuesLiterally) {
    struct Case {
        const char* what;
        const char* input;
        // The order of the pairs counts when two placeholders start at the same place, and a value
        // may be absent.
        TemplateString::Replacements values;
        const char* expected;
    };
    // Two cases depend on how the search runs. With A giving "{{B}}" and B giving "b", replacing
    // key by key would yield "b b", while one pass yields "{{B}} b". In "{{A}}}" the placeholders
    // of "A" and "A}" both start at 0; the first listed wins and leaves a brace, "1}", where the
    // longest match would give "2".
    const Case cases[] = {
        {"a plain value", "id={{APP_ID}};again={{APP_ID}}", {{"APP_ID", "42"}}, "id=42;again=42"},
        // Values are URLs, keys and passwords: nothing in them is a pattern.
        {"replacement-pattern characters", "pw={{PASS}}", {{"PASS", "a$1b$&c$$d\\1"}}, "pw=a$1b$&c$$d\\1"},
        // Keys are not patterns either: "." matches only a dot, and braces are plain text.
        {"a key with metacharacters",
         "{{a.b}} {{axb}} {{(x)+}}",
         {{"a.b", "dot"}, {"(x)+", "group"}},
         "dot {{axb}} group"},
        {"an absent value", "[{{EMPTY}}]", {{"EMPTY", std::nullopt}}, "[]"},
        {"no placeholder", "nothing here {{", {{"KEY", "v"}}, "nothing here {{"},
        {"inserted text is not searched again", "{{A}}", {{"A", "{{A}}{{A}}"}}, "{{A}}{{A}}"},
        // One pass: a value holding a later key's placeholder is not filled in again.
        {"a value holding another placeholder", "{{A}} {{B}}", {{"A", "{{B}}"}, {"B", "b"}}, "{{B}} b"},
        {"placeholders in the text's order", "{{B}}{{A}}{{B}}", {{"A", "a"}, {"B", "b"}}, "bab"},
        {"an earlier key wins where two start at one place", "{{A}}}", {{"A", "1"}, {"A}", "2"}}, "1}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TemplateString::replace(c.input, c.values), c.expected) << c.what;
    }
}

TEST(TemplateStringTest, EachPlaceholderIsLoggedAndAPredicateMakesItsForm) {
    platform::LogCapture log;
    // The predicate's form takes the place of the default one, so {{PORT}} stays as plain text.
    const std::string result =
        TemplateString::replace("<%HOST%>:<%PORT%> {{PORT}}", {{"HOST", "example.org"}, {"PORT", "443"}},
                                [](const std::string& key) { return "<%" + key + "%>"; });
    EXPECT_EQ(result, "example.org:443 {{PORT}}");
    EXPECT_TRUE(log.Contains("replacement string <%HOST%>"));
    EXPECT_TRUE(log.Contains("replacement string <%PORT%>"));

    // An empty placeholder would match at each position without moving forward, so it has to be
    // passed over.
    EXPECT_EQ(TemplateString::replace("abc", {{"K", "x"}}, [](const std::string&) { return std::string(); }), "abc")
        << "an empty placeholder matches nothing";
}

TEST(TemplateStringTest, AFileIsFilledIntoItsOutputAndAMissingOneIsAnError) {
    platform::testing::TemporaryFolder folder;
    const auto input = folder / "gradle.properties.template";
    const auto output = folder / "gradle.properties";
    // Starts with a UTF-8 byte order mark, which must not reach the result. Binary mode keeps the
    // bytes as given.
    std::ofstream(input, std::ios::binary) << "\xEF\xBB\xBFkeyAlias={{ALIAS}}\nstorePassword={{PASSWORD}}\n";
    // Longer than the new text, so a tail would remain if the output were not truncated.
    std::ofstream(output) << "old content that is much longer than the new one\n";

    const std::string result = TemplateFile::replace(input, output, {{"ALIAS", "release"}, {"PASSWORD", "p$1&x"}});
    EXPECT_EQ(result, "keyAlias=release\nstorePassword=p$1&x\n");
    std::ifstream written(output, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str(), result);

    EXPECT_THROW(TemplateFile::replace(folder / "missing", output, {}), std::runtime_error);
    // The input exists here, so the failure comes from the output: its missing folders are not
    // created.
    EXPECT_THROW(TemplateFile::replace(input, folder / "no/such/folder/out", {}), std::runtime_error);
}
