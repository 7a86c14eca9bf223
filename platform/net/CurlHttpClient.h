#pragma once
// The real HTTP client, on libcurl's multi interface: no thread of ours, no blocking call; transfers move on only
// inside Poll(). TLS is always verified (peer and host name); a test hands in its own CA file, never a switch to
// turn checking off. Only http and https are spoken, plain http only to loopback (HttpUrlPolicy), redirects are not
// followed (a 3xx comes back as the response, with its Location header), and proxies from the environment are never
// used for loopback hosts.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/net/HttpClient.h"

namespace platform {

class CurlHttpClient : public HttpClient {
public:
    struct Settings {
        // PEM file of the only CAs to trust; empty means the system's store.
        std::filesystem::path caFile;
        int64_t defaultTimeoutMs = DefaultTimeoutMs;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Settings settings);
    // Cancels what is still in flight: those promises resolve with "Request aborted".
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Promise<HttpResponse> Send(HttpRequest request) override;
    void Poll() override;
    void CancelAll() override;
    size_t InFlight() const override;

    // Blocks up to `limit` until a transfer has something to do (returns at once when none is in flight). For tests
    // and idle waits; a frame never calls it.
    void Wait(std::chrono::milliseconds limit);

    // The failure text for a libcurl result code (a CURLcode).
    static std::string_view ErrorText(int curlCode);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace platform
