/*
 * Checks the pieces of HTTP text that need no connection: the two form encodings, the error text
 * for a status, and header lookup in a response. Most checks compare exact strings, because a
 * server reads these bytes literally.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/FormEncoder.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpResponse.h"

namespace {

using platform::FormEncoder;
using platform::HttpErrors;
using platform::HttpFilePart;
using platform::HttpFormField;

TEST(FormEncoderTest, UrlEncodingLeavesOnlyUnreservedCharactersBare) {
    const std::vector<HttpFormField> fields = {{"a b", "x&y=z+1/ü~._-"}, {"k", ""}};
    // A space becomes + and a real + becomes %2B, so the two stay apart. The ü is encoded as its
    // two UTF-8 bytes, C3 and BC, and an empty value keeps its equals sign.
    EXPECT_EQ(FormEncoder::UrlEncode(fields), "a+b=x%26y%3Dz%2B1%2F%C3%BC~._-&k=");
}

// A name from outside must not be able to end its header line and add headers of its own to the part.
TEST(FormEncoderTest, MultipartNamesCannotBreakOutOfTheirHeaders) {
    const std::vector<HttpFormField> fields = {{"a\"b\r\nX-Injected: 1", "v"}};
    const std::vector<HttpFilePart> files = {{"file", "evil\".png\r\nX: y", "image/png\r\nX: z", {'1'}}};

    // With a boundary given, the call returns just the bytes; the overload without one makes a
    // boundary and returns it inside the content type as well.
    const auto body = FormEncoder::Multipart(fields, files, "BOUNDARY");
    const std::string text(body.begin(), body.end());

    EXPECT_NE(text.find("name=\"a%22b%0D%0AX-Injected: 1\""), std::string::npos) << text;
    EXPECT_NE(text.find("filename=\"evil%22.png%0D%0AX: y\""), std::string::npos) << text;
    // The text X-Injected may remain inside the quoted name; what must not occur is a line break
    // in front of it. The next check does the same for the file name and the part's content type.
    EXPECT_EQ(text.find("\r\nX-Injected"), std::string::npos);
    EXPECT_EQ(text.find("\r\nX: "), std::string::npos);
    EXPECT_TRUE(text.ends_with("--BOUNDARY--\r\n"));
}

TEST(FormEncoderTest, GeneratedBoundaryIsCarriedInTheContentType) {
    const auto body = FormEncoder::Multipart(std::vector<HttpFormField>{{"a", "1"}}, {});
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_TRUE(body.contentType.starts_with(prefix));
    // The boundary differs from the delimiter in the body by two leading dashes, and the closing
    // delimiter has two more at its end.
    const std::string boundary = body.contentType.substr(prefix.size());
    const std::string text(body.bytes.begin(), body.bytes.end());
    EXPECT_TRUE(text.starts_with("--" + boundary + "\r\n"));
    EXPECT_TRUE(text.ends_with("--" + boundary + "--\r\n"));
}

TEST(HttpErrorsTest, StatusTextUsesTheStandardPhrase) {
    EXPECT_EQ(HttpErrors::StatusText(404), "404 Not Found");
    // A known status ignores the phrase passed in. For 499, which has no standard phrase, the
    // passed one is used, and without it the number stands alone.
    EXPECT_EQ(HttpErrors::StatusText(413, "Request Entity Too Large"), "413 Payload Too Large");
    EXPECT_EQ(HttpErrors::StatusText(429), "429 Too Many Requests");
    EXPECT_EQ(HttpErrors::StatusText(499, "Client Closed Request"), "499 Client Closed Request");
    EXPECT_EQ(HttpErrors::StatusText(499), "499");
}

TEST(HttpResponseTest, HeaderLookupIgnoresCaseAndPrefersTheExactName) {
    platform::HttpResponse response;
    // Both spellings of the date header can sit side by side, so the lookup has to choose between
    // them.
    response.headers = {{"date", "lower"}, {"Date", "exact"}, {"X-Thing", "x"}};
    EXPECT_EQ(response.Header("Date"), "exact");
    EXPECT_EQ(response.Header("x-thing"), "x");
    EXPECT_FALSE(response.Header("Missing").has_value());
}

}  // namespace
