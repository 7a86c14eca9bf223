#pragma once
// What a client hands back for every request, also for one that failed: a client's promise always resolves with a
// response, never rejects. `status` is 0 when no complete reply arrived (a network failure, a time-out, a refusal
// or a cancel); `error` is empty on success and otherwise holds the fixed English failure text, which callers compare
// (HttpErrors lists them). An HTTP error status (400 and up) is a completed exchange with its body read and
// `error` "<status> <reason phrase>".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpResponse {
    int status = 0;
    // Names as the server wrote them; a repeated header's values are joined with ", ".
    std::map<std::string, std::string> headers;
    std::vector<uint8_t> body;
    std::string error;

    static HttpResponse Failure(std::string error);

    bool IsError() const { return !error.empty(); }
    // Nothing complete came back: the caller has no status, headers or body to look at.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }

    std::string Text() const { return std::string(body.begin(), body.end()); }
    // The value of a header whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace platform
