#pragma once
// The wire form of a request's form body: URL-encoded fields, or a multipart body under a boundary that occurs in
// none of its parts. Kept apart from the transport so that every client sends forms byte for byte alike.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace platform {

struct EncodedBody {
    std::string contentType;  // with the boundary for a multipart body
    std::vector<uint8_t> bytes;
};

class FormEncoder {
public:
    // application/x-www-form-urlencoded: unreserved characters (RFC 3986) stay, a blank becomes '+', every other
    // byte %XX; so "&", "=" and "+" inside a value can never start another field.
    static std::string UrlEncode(std::span<const HttpFormField> fields);
    // multipart/form-data (RFC 7578): the fields in order, then the files. A quote, CR or LF in a name or file name
    // is percent-encoded, as browsers do, so no name can end its header line early.
    static EncodedBody Multipart(std::span<const HttpFormField> fields, std::span<const HttpFilePart> files);
    // The same with a given boundary; the caller makes sure no part contains it.
    static std::vector<uint8_t> Multipart(std::span<const HttpFormField> fields, std::span<const HttpFilePart> files,
                                          std::string_view boundary);
};

}  // namespace platform
