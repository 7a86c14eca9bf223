/*
 * Runs a cpp-httplib server on a thread of its own and turns each request into a ReceivedRequest,
 * which is stored and then answered by the handler registered for its method and path. The test's
 * thread registers handlers and reads the recorded requests while the server's threads serve, so
 * both sides go through one mutex. Destruction wakes replies that are being held back, stops the
 * server and joins its thread. A separate socket class reserves a port on which nobody listens.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/text/Ascii.h"
#include "tests/support/TestCertificate.h"

namespace platform::testing {

namespace {

// Returns 0 to 15, or -1 for a character that is no hex digit, which FormDecode uses to recognise
// a broken escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decoded as a server does it, independently of the client's encoder.
std::string FormDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // For example \"a%2Fb+c\" becomes \"a/b c\": 2 * 16 + 15 is 47, the slash. An incomplete
        // or invalid escape is kept literally, so \"100%\" stays as it is.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an escaped & or = inside a value does not separate anything.
// \"a=1&b&c=x%3Dy\" gives (a, 1), (b, empty) and (c, x=y); repeated names are kept in order.
HeaderList ParseUrlEncoded(std::string_view body) {
    HeaderList fields;
    while (!body.empty()) {
        const size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        // Only the first = separates name and value; later ones belong to the value.
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            fields.emplace_back(FormDecode(pair), "");
        } else {
            fields.emplace_back(FormDecode(pair.substr(0, equals)), FormDecode(pair.substr(equals + 1)));
        }
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    return fields;
}

}  // namespace

// The first match wins when a header was repeated; nullopt tells an absent header from an empty
// one.
std::optional<std::string> ReceivedRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (platform::AsciiEqualsIgnoreCase(key, name)) return value;
    }
    return std::nullopt;
}

// Unlike header names, field names must match in case.
std::optional<std::string> ReceivedRequest::Field(std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) return value;
    }
    return std::nullopt;
}

bool ReceivedRequest::HasHeaderSpelled(std::string_view name) const {
    for (const auto& header : headers) {
        if (header.first == name) return true;
    }
    return false;
}

// The mutex guards handlers, requests and stopped. The server pointer, tls and port are set before
// the listening thread starts and stay unchanged while it runs, so they are read without it.
struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    bool tls = false;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::pair<std::string, std::string>, LoopbackHandler> handlers;
    std::vector<ReceivedRequest> requests;

    // Copies what the GET and POST routes have in common; the POST route adds the body, fields and
    // files before it calls Answer.
    ReceivedRequest Record(const httplib::Request& request) {
        ReceivedRequest received;
        received.method = request.method;
        received.path = request.path;
        received.target = request.target;
        for (const auto& [name, value] : request.headers) {
            // Added by the server itself, not sent by the client.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") {
                continue;
            }
            received.headers.emplace_back(name, value);
        }
        return received;
    }

    void Answer(ReceivedRequest received, httplib::Response& response) {
        LoopbackHandler handler;
        {
            // The request is stored before its handler runs, so a client that has its reply finds
            // the request already counted, also when the answer was a 404. The handler is copied
            // out because it runs without the lock: it may itself call On or Requests, which take
            // the same mutex.
            std::lock_guard lock(mutex);
            requests.push_back(received);
            auto it = handlers.find({received.method, received.path});
            if (it != handlers.end()) handler = it->second;
        }
        LoopbackReply reply;
        if (handler) {
            reply = handler(received);
        } else {
            reply.status = 404;
            reply.body = "no handler";
        }
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so other requests are still served during the delay. The
            // predicate ignores spurious wakeups and returns at once if the stop came before the
            // wait.
            stopping.wait_for(lock, reply.delay, [this] { return stopped; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.cutShort) {
            // The provider is called after Answer has returned, so the body moves into shared
            // ownership that the lambda keeps alive. With a body of 10 bytes, a length of 10 is
            // announced and 5 are written.
            auto body = std::make_shared<std::string>(std::move(reply.body));
            response.set_content_provider(body->size(), reply.contentType,
                                          [body](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset == 0) sink.write(body->data(), body->size() / 2);
                                              return false;  // the server drops the connection here
                                          });
            return;
        }
        response.set_content(reply.body, reply.contentType);
    }

    // The order matters: options and routes are set before listening begins, and the port is known
    // before the thread exists. Returns only once the server is running, so a test can connect
    // straight after construction.
    void Start() {
        // A client that gave up leaves the socket closed under a held-back reply; writing to it must not kill the
        // test program.
        ::signal(SIGPIPE, SIG_IGN);
        if (!server->is_valid()) throw std::runtime_error("loopback server: could not be set up");
        // One request per connection: no idle connection keeps a worker (and so the stop) waiting.
        server->set_keep_alive_max_count(1);
        server->set_read_timeout(5);
        server->set_write_timeout(5);
        server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(Record(request), response);
        });
        // With a content reader the library leaves the body unread, so this route must read it
        // itself, either part by part or as raw bytes.
        server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
            ReceivedRequest received = Record(request);
            if (request.is_multipart_form_data()) {
                std::vector<ReceivedFile> parts;
                // The first callback opens a part and the second appends to the latest one,
                // possibly in several chunks. Parts are therefore sorted into fields and files
                // only after the reading has finished.
                reader(
                    [&](const httplib::MultipartFormData& part) {
                        parts.push_back({part.name, part.filename, part.content_type, {}});
                        return true;
                    },
                    [&](const char* data, size_t length) {
                        parts.back().content.append(data, length);
                        return true;
                    });
                for (auto& part : parts) {
                    if (part.fileName.empty()) {
                        received.fields.emplace_back(part.field, part.content);
                    } else {
                        received.files.push_back(std::move(part));
                    }
                }
            } else {
                reader([&](const char* data, size_t length) {
                    received.body.append(data, length);
                    return true;
                });
                // The media type is 33 characters long; cutting there ignores parameters such as a
                // charset.
                if (platform::AsciiEqualsIgnoreCase(request.get_header_value("Content-Type").substr(0, 33),
                                                    "application/x-www-form-urlencoded")) {
                    received.fields = ParseUrlEncoded(received.body);
                }
            }
            Answer(std::move(received), response);
        });
        // Binding apart from listening lets the system pick a free port and makes it known before
        // any request is served.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("loopback server: could not bind");
        thread = std::thread([this] { server->listen_after_bind(); });
        // A stop before the loop has started would be missed, and the join would wait for ever.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server->is_running() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!server->is_running()) throw std::runtime_error("loopback server: did not start");
    }

    ~Impl() {
        {
            // The flag is set under the lock so that a reply about to wait cannot miss it.
            // Held-back replies are woken before the stop because the join waits for the requests
            // still being worked on.
            std::lock_guard lock(mutex);
            stopped = true;
        }
        stopping.notify_all();
        if (server) server->stop();
        if (thread.joinable()) thread.join();
    }
};

// The Impl is a complete member before Start runs, so if Start throws, its destructor still stops
// the server and joins the thread.
LoopbackServer::LoopbackServer() : _impl(std::make_unique<Impl>()) {
    _impl->server = std::make_unique<httplib::Server>();
    _impl->Start();
}

LoopbackServer::LoopbackServer(const TestCertificate& certificate) : _impl(std::make_unique<Impl>()) {
    _impl->tls = true;
    // SSLServer derives from Server, so Start treats both kinds alike; a certificate or key that
    // cannot be loaded shows there as an invalid server.
    _impl->server =
        std::make_unique<httplib::SSLServer>(certificate.CertificateFile().c_str(), certificate.KeyFile().c_str());
    _impl->Start();
}

// Defined here, where Impl is a complete type, as the unique_ptr needs for deleting it.
LoopbackServer::~LoopbackServer() = default;

// Registering the same method and path again replaces the handler. The path is matched exactly and
// without the query.
void LoopbackServer::On(std::string method, std::string path, LoopbackHandler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->handlers[{std::move(method), std::move(path)}] = std::move(handler);
}

uint16_t LoopbackServer::Port() const {
    // The cast loses nothing: Start has thrown unless the port is positive, and TCP ports fit 16
    // bits.
    return static_cast<uint16_t>(_impl->port);
}

std::string LoopbackServer::Url(std::string_view path, std::string_view host) const {
    return std::string(_impl->tls ? "https://" : "http://") + std::string(host) + ":" + std::to_string(_impl->port) +
           std::string(path);
}

// Returns a copy, since a server thread may append to the list as soon as the lock is released.
std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests.size();
}

ClosedPort::ClosedPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_socket < 0) throw std::runtime_error("closed port: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    // A constructor that throws does not get its destructor run, so the failure path closes the
    // socket by hand.
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_socket);
        throw std::runtime_error("closed port: cannot bind");
    }
    // The system reports the port in network byte order.
    _port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() {
    if (_socket >= 0) ::close(_socket);
}

}  // namespace platform::testing
