/*
 * Builds failed responses, whose status stays 0, and looks headers up by name.
 */
#include "platform/net/HttpResponse.h"

#include <utility>

#include "platform/net/HttpRequest.h"

namespace platform {

HttpResponse HttpResponse::Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    auto exact = headers.find(std::string(name));
    if (exact != headers.end()) return exact->second;
    // The map orders names by exact case, so "content-type" finds a stored "Content-Type" only
    // through this scan.
    for (const auto& [key, value] : headers) {
        if (HeaderNameEquals(key, name)) return value;
    }
    return std::nullopt;
}

}  // namespace platform
