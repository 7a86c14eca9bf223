#include "platform/net/HttpUrlPolicy.h"

#include <curl/curl.h>

#include <memory>

#include "platform/net/HttpErrors.h"
#include "platform/text/Ascii.h"

namespace platform {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};

// Empty when the part is missing.
std::string Part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || !raw) return {};
    std::unique_ptr<char, PartDeleter> part(raw);
    return std::string(part.get());
}

}  // namespace

std::string HttpUrlPolicy::Refusal(std::string_view url) {
    // A NUL would cut the text short of what the caller meant.
    if (url.empty() || url.find('\0') != std::string_view::npos) return std::string(HttpErrors::MalformedUrl);
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return std::string(HttpErrors::Unknown);
    // No scheme guessing: an address without one is a caller's mistake, not a plain-HTTP request.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::string(HttpErrors::MalformedUrl);
    }
    const std::string scheme = AsciiLower(Part(parsed.get(), CURLUPART_SCHEME));
    if (scheme == "https") return {};
    if (scheme != "http") return std::string(HttpErrors::UnsupportedProtocol);
    if (!IsLoopbackHost(Part(parsed.get(), CURLUPART_HOST))) return std::string(HttpErrors::PlainHttpRefused);
    return {};
}

bool HttpUrlPolicy::IsLoopbackHost(std::string_view host) {
    const std::string lower = AsciiLower(host);
    return lower == "127.0.0.1" || lower == "[::1]" || lower == "::1" || lower == "localhost";
}

}  // namespace platform
