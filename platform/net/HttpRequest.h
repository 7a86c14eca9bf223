#pragma once
// One HTTP request as callers describe it: method, address, headers, one kind of body and a time-out. Clients turn
// it into bytes on the wire (forms are encoded by FormEncoder); the scripted client keeps it as it came for tests.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

std::string_view HttpMethodName(HttpMethod method);

// Header names compare without regard to case (RFC 9110); the case a caller or a server wrote is kept.
bool HeaderNameEquals(std::string_view a, std::string_view b);

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpFormField {
    std::string name;
    std::string value;
};

// A file sent as one part of a multipart form.
struct HttpFilePart {
    std::string fieldName;
    std::string fileName;
    std::string mimeType;
    std::vector<uint8_t> bytes;
};

enum class HttpBodyKind {
    None,            // nothing is sent (a POST then has an empty body)
    UrlEncodedForm,  // `fields`, in order, as application/x-www-form-urlencoded
    MultipartForm,   // `fields` then `files` as multipart/form-data; the client picks the boundary
    Raw,             // `body` as it stands, with `contentType`
};

struct HttpRequest {
    // A GET sends no body, whatever `bodyKind` says.
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in order. For forms the client writes Content-Type itself (it has to carry the boundary), so a caller's
    // Content-Type is dropped there; Content-Length is always the client's.
    std::vector<HttpHeader> headers;
    HttpBodyKind bodyKind = HttpBodyKind::None;
    std::vector<HttpFormField> fields;
    std::vector<HttpFilePart> files;
    // For a raw body; when empty, a Content-Type header of the caller is used, else application/octet-stream.
    std::string contentType;
    std::vector<uint8_t> body;
    // Milliseconds for the whole exchange; 0 or less means the client's default, so that every request ends.
    int64_t timeoutMs = 0;

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, std::vector<HttpFormField> fields);
    static HttpRequest PostMultipart(std::string url, std::vector<HttpFormField> fields,
                                     std::vector<HttpFilePart> files);
    static HttpRequest PostRaw(std::string url, std::string contentType, std::string_view body);

    HttpRequest& WithHeader(std::string name, std::string value);
    HttpRequest& WithTimeout(int64_t milliseconds);

    // Empty when the request may be sent; otherwise why not, as a failure text: the address (HttpUrlPolicy), or a
    // header whose name or value could break the header block (a line break, a NUL, a colon in the name).
    std::string Refusal() const;

    // The first header of that name, whatever its case.
    std::optional<std::string> Header(std::string_view name) const;
    std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

}  // namespace platform
