#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"

using platform::Base64;

namespace {

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain) << encoded;
    }
}

TEST(Base64, EveryLengthAndByteValueRoundTrips) {
    std::vector<uint8_t> bytes;
    for (int length = 0; length < 300; ++length) {
        auto decoded = Base64::Decode(Base64::Encode(bytes));
        ASSERT_TRUE(decoded) << length;
        EXPECT_EQ(*decoded, bytes) << length;
        bytes.push_back(static_cast<uint8_t>(length * 37 + 11));
    }
}

TEST(Base64, MalformedTextIsRefused) {
    const char* malformed[] = {
        "Zg=",       // length not a multiple of 4
        "Zg",        // padding missing
        "Z===",      // three padding characters
        "====",      // padding only
        "=Zg=",      // padding first
        "Zg=A",      // padding inside
        "Zg==Zg==",  // padding before the end
        "Zm9v!A==",  // character outside the alphabet
        "Zm9v\nYmFy", "Zm 9",
        "Zm9v-_==",  // the URL-safe alphabet is another encoding
    };
    for (const char* text : malformed) EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
