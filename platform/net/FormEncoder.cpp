/*
 * Builds the bytes of a form body, either as one URL-encoded string or as multipart sections
 * divided by a boundary line. The two-argument Multipart draws random boundaries until one is
 * absent from the content, then hands it to the three-argument overload, which writes the
 * sections. The content type and the body must carry the same boundary, so they are returned
 * together.
 */
#include "platform/net/FormEncoder.h"

#include <algorithm>
#include <random>

#include "platform/net/PercentEncoding.h"

namespace platform {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// A name inside a quoted Content-Disposition parameter.
std::string QuotedName(std::string_view name) {
    // Works byte by byte, so multi-byte characters pass through unchanged; a"b becomes a%22b.
    std::string out;
    for (char c : name) {
        switch (c) {
            case '"':
                out += "%22";
                break;
            case '\r':
                out += "%0D";
                break;
            case '\n':
                out += "%0A";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A MIME type is a header value of its own; a line break in it would start another header.
std::string HeaderValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

void Append(std::vector<uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

bool Contains(std::span<const uint8_t> haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}
bool Contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

std::string NewBoundary() {
    // Not a secret: it only has to be unlikely inside the content, and it is checked against the content anyway.
    static std::mt19937_64 generator{std::random_device{}()};
    std::string boundary = "----skydash-";
    // Two 64-bit draws give 16 hex digits each, 32 in total. The lowest four bits come first, so a
    // draw ending in 0xA5 starts with "5A".
    for (int i = 0; i < 2; ++i) {
        uint64_t bits = generator();
        for (int nibble = 0; nibble < 16; ++nibble) {
            boundary += kHex[bits & 0x0F];
            bits >>= 4;
        }
    }
    return boundary;
}

}  // namespace

std::string FormEncoder::UrlEncode(std::span<const HttpFormField> fields) {
    std::string out;
    for (const auto& field : fields) {
        // Testing out is enough to spot the first field, since even an empty name and value leave
        // "=" behind. The fields ("a b", "1&2") and ("c", "") give "a+b=1%262&c=".
        if (!out.empty()) out += '&';
        AppendPercentEncoded(out, field.name, EncodedBlank::Plus);
        out += '=';
        AppendPercentEncoded(out, field.value, EncodedBlank::Plus);
    }
    return out;
}

EncodedBody FormEncoder::Multipart(std::span<const HttpFormField> fields, std::span<const HttpFilePart> files) {
    std::string boundary;
    // One match in any part rejects the candidate, because a receiver could take it for the end of
    // that part.
    for (;;) {
        boundary = NewBoundary();
        bool clash = false;
        for (const auto& field : fields)
            clash = clash || Contains(field.name, boundary) || Contains(field.value, boundary);
        for (const auto& file : files) {
            clash = clash || Contains(file.fieldName, boundary) || Contains(file.fileName, boundary) ||
                    Contains(file.mimeType, boundary) || Contains(file.bytes, boundary);
        }
        if (!clash) break;
    }
    EncodedBody body;
    body.contentType = "multipart/form-data; boundary=" + boundary;
    body.bytes = Multipart(fields, files, boundary);
    return body;
}

std::vector<uint8_t> FormEncoder::Multipart(std::span<const HttpFormField> fields, std::span<const HttpFilePart> files,
                                            std::string_view boundary) {
    std::vector<uint8_t> out;
    const std::string delimiter = "--" + std::string(boundary) + "\r\n";
    for (const auto& field : fields) {
        Append(out, delimiter);
        // The second line break makes the blank line that separates a part's headers from its
        // content.
        Append(out, "Content-Disposition: form-data; name=\"" + QuotedName(field.name) + "\"\r\n\r\n");
        Append(out, field.value);
        Append(out, "\r\n");
    }
    for (const auto& file : files) {
        Append(out, delimiter);
        Append(out, "Content-Disposition: form-data; name=\"" + QuotedName(file.fieldName) + "\"; filename=\"" +
                        QuotedName(file.fileName) + "\"\r\n");
        const std::string type = file.mimeType.empty() ? "application/octet-stream" : HeaderValue(file.mimeType);
        Append(out, "Content-Type: " + type + "\r\n\r\n");
        out.insert(out.end(), file.bytes.begin(), file.bytes.end());
        // This break belongs to the delimiter that follows, not to the file, so the content keeps
        // its exact length.
        Append(out, "\r\n");
    }
    // The trailing "--" marks the end of the body. With no fields and no files this line is the
    // whole output.
    Append(out, "--" + std::string(boundary) + "--\r\n");
    return out;
}

}  // namespace platform
