#pragma once
// An HTTP server on 127.0.0.1 for one test, on a port the system picks: plain, or TLS with a TestCertificate. Replies
// come from handlers registered by method and path (also while it runs); every request is recorded as it arrived,
// with its headers in the case they were written, its form fields in order and its multipart files with their file
// names and types. Stopped, with its threads joined, when it goes out of scope; a reply still held back by a delay is
// let go at once then.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::testing {

class TestCertificate;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ReceivedFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct ReceivedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query as sent
    HeaderList headers;
    // URL-encoded body fields, or the multipart parts without a file name, decoded and in order.
    HeaderList fields;
    std::vector<ReceivedFile> files;
    // The raw body; empty for a multipart body, which arrives in `fields` and `files`.
    std::string body;

    std::optional<std::string> Header(std::string_view name) const;  // any case
    std::optional<std::string> Field(std::string_view name) const;
    // Whether a header of exactly this spelling arrived.
    bool HasHeaderSpelled(std::string_view name) const;
};

struct LoopbackReply {
    int status = 200;
    HeaderList headers;
    std::string body;
    std::string contentType = "text/plain";
    // Held back this long before it is sent (to let a client time out).
    std::chrono::milliseconds delay{0};
    // Announces the whole body, sends its first half and closes the connection.
    bool cutShort = false;
};

using LoopbackHandler = std::function<LoopbackReply(const ReceivedRequest&)>;

class LoopbackServer {
public:
    // Plain HTTP.
    LoopbackServer();
    // HTTPS with this certificate and its key.
    explicit LoopbackServer(const TestCertificate& certificate);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // `method` "GET" or "POST"; an unknown path answers 404.
    void On(std::string method, std::string path, LoopbackHandler handler);

    uint16_t Port() const;
    // "http://127.0.0.1:<port>" + path (https for TLS); `host` may be "localhost".
    std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const;

    std::vector<ReceivedRequest> Requests() const;
    size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// A port on 127.0.0.1 that is bound but never listens, so a connection to it is refused for as long as this lives
// and no other test can take it meanwhile.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    uint16_t Port() const { return _port; }

private:
    int _socket = -1;
    uint16_t _port = 0;
};

}  // namespace platform::testing
