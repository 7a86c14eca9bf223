#include <gtest/gtest.h>

#include "platform/text/Ascii.h"

namespace {

TEST(AsciiTest, FoldsOnlyAsciiLetters) {
    // The bytes of a UTF-8 character are never touched, as a single-byte locale's folding would.
    struct Case {
        std::string_view text, lower;
    } cases[] = {{"", ""}, {"HTTPS", "https"}, {"Sim-Channel_2", "sim-channel_2"}, {"ÉTÉ Z", "ÉtÉ z"}};
    for (const Case& c : cases) EXPECT_EQ(platform::AsciiLower(c.text), c.lower) << c.text;
}

TEST(AsciiTest, ComparesIgnoringAsciiCaseAndLength) {
    EXPECT_TRUE(platform::AsciiEqualsIgnoreCase("Content-Type", "content-type"));
    EXPECT_TRUE(platform::AsciiEqualsIgnoreCase("", ""));
    EXPECT_FALSE(platform::AsciiEqualsIgnoreCase("Date", "Dates"));
    EXPECT_FALSE(platform::AsciiEqualsIgnoreCase("É", "é"));
}

}  // namespace
