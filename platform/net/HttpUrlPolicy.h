#pragma once
// Which addresses a client may send to. Only http and https are spoken; every server outside the machine is reached
// over verified TLS, so a plain http:// address is allowed only for a loopback host (127.0.0.1, ::1, localhost), the
// test servers and local tools. Checked before anything is sent, with the transport's own URL parser, so the host
// that is checked is the host that would be contacted.

#include <string>
#include <string_view>

namespace platform {

class HttpUrlPolicy {
public:
    // Empty when the address may be requested, otherwise the failure text (one of HttpErrors).
    static std::string Refusal(std::string_view url);
    // The host as the URL parser gives it: an IPv6 address keeps its brackets.
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace platform
