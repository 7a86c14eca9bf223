#pragma once
// The fixed English failure texts of every HTTP client. Callers compare them exactly (the backend client pools a
// request that failed with CannotResolveHost), so they never change with the transport underneath.

#include <string>
#include <string_view>

namespace platform {

struct HttpErrors {
    static constexpr std::string_view CannotResolveHost = "Cannot resolve destination host";
    static constexpr std::string_view CannotConnect = "Cannot connect to destination host";
    static constexpr std::string_view Timeout = "Request timeout";
    static constexpr std::string_view SslFailed = "Unable to complete SSL connection";
    static constexpr std::string_view NoData = "Received no data in response";
    static constexpr std::string_view ReceiveFailed = "Failed to receive data";
    static constexpr std::string_view SendFailed = "Failed to send data";
    static constexpr std::string_view Aborted = "Request aborted";
    static constexpr std::string_view Unknown = "Unknown Error";
    // Refusals made before anything is sent.
    static constexpr std::string_view MalformedUrl = "Malformed URL";
    static constexpr std::string_view UnsupportedProtocol = "Unsupported protocol";
    static constexpr std::string_view PlainHttpRefused = "Plain HTTP is allowed only to a loopback host";
    static constexpr std::string_view InvalidHeader = "Invalid request header";

    // The standard reason phrase of a status (RFC 9110 and the registered extras), or empty for an unknown one.
    static std::string_view ReasonPhrase(int status);
    // "<status> <reason phrase>", e.g. "404 Not Found"; an unknown status uses the phrase the server sent, if any.
    static std::string StatusText(int status, std::string_view receivedPhrase = {});
};

}  // namespace platform
