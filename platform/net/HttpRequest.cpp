/*
 * Builds requests through small factories and chainable setters, and checks a finished one before
 * it is sent. The factories store what they are given without checking or encoding it, so a bad
 * address or header shows up only in Refusal(), which tests the address first and then the headers
 * in order. Header lookup goes through HeaderNameEquals(), which HttpResponse uses too.
 */
#include "platform/net/HttpRequest.h"

#include <utility>

#include "platform/net/HttpErrors.h"
#include "platform/net/HttpUrlPolicy.h"

namespace platform {

using namespace std::string_view_literals;

std::string_view HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
    }
    // Reached only by a value outside the enum, which then reads as GET.
    return "GET";
}

bool HeaderNameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds A-Z alone, whatever the locale; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<HttpFormField> fields) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.bodyKind = HttpBodyKind::UrlEncodedForm;
    request.fields = std::move(fields);
    return request;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpFormField> fields,
                                       std::vector<HttpFilePart> files) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.bodyKind = HttpBodyKind::MultipartForm;
    request.fields = std::move(fields);
    request.files = std::move(files);
    return request;
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string contentType, std::string_view body) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.bodyKind = HttpBodyKind::Raw;
    request.contentType = std::move(contentType);
    // Copies the bytes, NULs included, so the caller's view need not outlive this call.
    request.body.assign(body.begin(), body.end());
    return request;
}

HttpRequest& HttpRequest::WithHeader(std::string name, std::string value) {
    // Appends without replacing: after adding one name twice both stay in the list, and Header()
    // returns the earlier.
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

HttpRequest& HttpRequest::WithTimeout(int64_t milliseconds) {
    timeoutMs = milliseconds;
    return *this;
}

std::string HttpRequest::Refusal() const {
    std::string refusal = HttpUrlPolicy::Refusal(url);
    if (!refusal.empty()) return refusal;
    for (const auto& header : headers) {
        // The sv suffix keeps the literal's full length; as a plain C string it would end at the
        // \0 and the blank and tab after it would go untested. A value may hold blanks and colons,
        // so its list is shorter.
        const bool badName = header.name.empty() || header.name.find_first_of(":\r\n\0 \t"sv) != std::string::npos;
        const bool badValue = header.value.find_first_of("\r\n\0"sv) != std::string::npos;
        if (badName || badValue) return std::string(HttpErrors::InvalidHeader);
    }
    return {};
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& header : headers) {
        if (HeaderNameEquals(header.name, name)) return header.value;
    }
    return std::nullopt;
}

}  // namespace platform
