/*
 * Sends real requests from CurlHttpClient to a server inside the test process and checks both
 * ends: the response the client hands out and the request the server recorded. Send returns a
 * promise that is still pending, even for a request that is refused on the spot; it settles in a
 * later Poll, or when the client cancels or is destroyed. AwaitResponse therefore takes the client
 * along with the promise. HTTP error statuses count as completed exchanges, while failures without
 * a reply carry one of the fixed HttpErrors texts. The second fixture repeats the exchange over
 * TLS with certificates made on the spot.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/net/HttpErrors.h"
#include "tests/support/HttpWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpErrors;
using platform::HttpFilePart;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::testing::AwaitResponse;
using platform::testing::ClosedPort;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using platform::testing::TemporaryFolder;
using platform::testing::TestCertificate;

// Headers given here are added to what the server writes by itself; a reply without any still
// arrives with a Content-Type of text/plain.
LoopbackReply Reply(int status, std::string body, platform::testing::HeaderList headers = {}) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// The server is declared first so that it outlives the client.
class CurlHttpClientTest : public ::testing::Test {
protected:
    HttpResponse Send(HttpRequest request) { return AwaitResponse(client, client.Send(std::move(request))); }

    // Uses EXPECT because an ASSERT cannot return from a function with a result. With no request
    // recorded it hands back an empty one, as front() on an empty vector is undefined, and the
    // caller's own checks then fail too.
    ReceivedRequest OnlyRequest() const {
        auto requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? ReceivedRequest{} : requests.front();
    }

    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetReadsStatusHeadersAndBodyWithTheirCase) {
    server.On("GET", "/page", [](const ReceivedRequest&) { return Reply(200, "hello", {{"X-Custom-Header", "One"}}); });

    const auto response = Send(HttpRequest::Get(server.Url("/page?q=1")).WithHeader("X-Request-Id", "abc"));

    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.IsError());
    EXPECT_EQ(response.Text(), "hello");
    // The header map is searched here by its exact key, while Header() below finds the same entry
    // in any case.
    EXPECT_EQ(response.headers.count("X-Custom-Header"), 1u) << "the name keeps the case the server wrote";
    EXPECT_EQ(response.Header("x-custom-header"), "One");
    EXPECT_EQ(response.Header("CONTENT-TYPE"), "text/plain");

    const auto received = OnlyRequest();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.path, "/page");
    EXPECT_EQ(received.target, "/page?q=1");
    // Checks the spelling on the wire, which a lookup that ignores case would not show.
    EXPECT_TRUE(received.HasHeaderSpelled("X-Request-Id"));
    EXPECT_EQ(received.Header("x-request-id"), "abc");
}

TEST_F(CurlHttpClientTest, UrlEncodedFormKeepsFieldOrderAndEscapesEveryValue) {
    server.On("POST", "/form", [](const ReceivedRequest&) { return Reply(200, "{}"); });
    // The names are out of alphabetical order so that sorting would be noticed. The values hold
    // the separators of the format itself: an unescaped & or = would split a field in two, and a
    // bare + would be read back as a space.
    const std::vector<platform::HttpFormField> fields = {
        {"zeta", "1"}, {"alpha", "a b&c=d+e"}, {"mid", "ü/#?%"}, {"Fill", "Empty"}, {"empty", ""}};

    // A caller's own Content-Type cannot relabel a form.
    const auto response = Send(HttpRequest::PostForm(server.Url("/form"), fields).WithHeader("Content-Type", "text/x"));

    EXPECT_EQ(response.status, 200);
    const auto received = OnlyRequest();
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    ASSERT_EQ(received.fields.size(), fields.size());
    // The server has decoded the fields, so equality here means that escaping and decoding cancel
    // out, order included.
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(received.fields[i].first, fields[i].name);
        EXPECT_EQ(received.fields[i].second, fields[i].value);
    }
}

TEST_F(CurlHttpClientTest, MultipartCarriesItsBoundaryFieldsAndFile) {
    server.On("POST", "/upload", [](const ReceivedRequest&) { return Reply(200, "{}"); });
    HttpFilePart file{"file", "shot.png", "image/png", {}};
    // Since 7 and 256 share no factor, 256 consecutive values of i * 7 run through every byte
    // value. The file thus contains zero bytes, carriage returns and line feeds, which break code
    // that treats the content as text.
    for (int i = 0; i < 3000; ++i) file.bytes.push_back(static_cast<uint8_t>(i * 7));
    // The backend client labels its uploads like this, without a boundary; the client's own type replaces it.
    auto request = HttpRequest::PostMultipart(server.Url("/upload"), {{"route", "x"}, {"json", R"({"a":1})"}}, {file})
                       .WithHeader("Content-Type", "multipart/form-data");

    const auto response = Send(std::move(request));

    EXPECT_EQ(response.status, 200);
    const auto received = OnlyRequest();
    // The caller's header had no boundary, and without one the receiver could not split the parts.
    EXPECT_TRUE(received.Header("Content-Type").value_or("").starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(received.fields.size(), 2u);
    EXPECT_EQ(received.fields[0], (std::pair<std::string, std::string>{"route", "x"}));
    EXPECT_EQ(received.fields[1], (std::pair<std::string, std::string>{"json", R"({"a":1})"}));
    ASSERT_EQ(received.files.size(), 1u);
    EXPECT_EQ(received.files[0].field, "file");
    EXPECT_EQ(received.files[0].fileName, "shot.png");
    EXPECT_EQ(received.files[0].contentType, "image/png");
    // Built from iterators, so zero bytes do not cut the expected string short.
    EXPECT_EQ(received.files[0].content, std::string(file.bytes.begin(), file.bytes.end()));
}

TEST_F(CurlHttpClientTest, RawBodyIsSentAsItStandsWithItsType) {
    server.On("POST", "/raw", [](const ReceivedRequest&) { return Reply(200, "ok"); });
    // The equals signs at the end would turn into %3D if the body went through the form encoder.
    const std::string base64 = "eyJib3VuZHNUeXBlIjoxfQ==";

    // Typed by the request, and typed only by a header of the caller (as the channel reward client does).
    Send(HttpRequest::PostRaw(server.Url("/raw"), "application/json", base64));
    // An empty type leaves room for the caller's header. For forms it is the other way round:
    // there the client's own type wins.
    auto headerTyped = HttpRequest::PostRaw(server.Url("/raw"), "", base64).WithHeader("Content-Type", "text/json");
    Send(std::move(headerTyped));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, base64);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The length counts the text as given, so nothing was decoded, wrapped or added on the way.
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(base64.size()));
    EXPECT_EQ(requests[1].body, base64);
    EXPECT_EQ(requests[1].Header("Content-Type"), "text/json");
}

TEST_F(CurlHttpClientTest, HttpStatusesAreCompletedExchangesWithTheirText) {
    const struct {
        int status;
        const char* error;
    } cases[] = {{200, ""},
                 {204, ""},
                 {302, ""},
                 {404, "404 Not Found"},
                 {413, "413 Payload Too Large"},
                 {500, "500 Internal Server Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/status" + std::to_string(c.status);
        // Copied for the handler, which stays registered on the server after this round of the
        // loop.
        const int status = c.status;
        server.On("GET", path, [status](const ReceivedRequest&) {
            // A 204 reply has no body by definition. The Location header goes out with all the
            // cases, but it has a meaning only for the 302.
            return Reply(status, status == 204 ? "" : R"({"status":"body"})", {{"Location", "/elsewhere"}});
        });

        const auto response = Send(HttpRequest::Get(server.Url(path)));

        EXPECT_EQ(response.status, c.status);
        // The error text starts with the 4xx statuses; a 302 leaves it empty, like a success.
        EXPECT_EQ(response.error, c.error);
        EXPECT_FALSE(response.IsNetworkError());
        if (c.status != 204) {
            EXPECT_EQ(response.Text(), R"({"status":"body"})") << "an error reply's body is read";
        }
    }
    // Redirects are not followed: the 302 came back as it was, and nothing asked for its target.
    for (const auto& received : server.Requests()) EXPECT_NE(received.path, "/elsewhere");
}

TEST_F(CurlHttpClientTest, TimeOutEndsARequestTheServerHoldsBack) {
    server.On("GET", "/slow", [](const ReceivedRequest&) {
        auto reply = Reply(200, "late");
        reply.delay = 10s;
        return reply;
    });
    // Its requests get 300 ms from the settings when they ask for none: the second case passes a
    // timeout of 0, which selects the default, while the first sets 300 on the request itself.
    CurlHttpClient shortDefault(CurlHttpClient::Settings{.caFile = {}, .defaultTimeoutMs = 300});
    const struct {
        platform::HttpClient* client;
        int64_t timeoutMs;
    } cases[] = {{&client, 300}, {&shortDefault, 0}};
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const auto response =
            AwaitResponse(*c.client, c.client->Send(HttpRequest::Get(server.Url("/slow")).WithTimeout(c.timeoutMs)));
        EXPECT_EQ(response.error, HttpErrors::Timeout);
        EXPECT_EQ(response.status, 0);
        // The server holds its reply for 10 s, so finishing within 5 s shows that the client gave
        // up by itself, with ample slack over 300 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    }
}

TEST_F(CurlHttpClientTest, NetworkFailuresCarryTheirFixedTexts) {
    const ClosedPort closed;
    const struct {
        std::string url;
        std::string_view error;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closed.Port()) + "/", HttpErrors::CannotConnect},
        // .invalid never resolves (RFC 6761).
        {"https://nohost.invalid/api", HttpErrors::CannotResolveHost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The limit only keeps a stuck lookup or connection from holding up the run; reaching it
        // would give the Timeout text and fail the check.
        const auto response = Send(HttpRequest::Get(c.url).WithTimeout(8000));
        EXPECT_EQ(response.error, c.error);
        EXPECT_TRUE(response.IsNetworkError());
    }
}

TEST_F(CurlHttpClientTest, RefusedRequestsAreNeverSentAndSettleAtTheNextPoll) {
    // Each URL is turned down before any connection is made. In the address with an @ the part
    // before it is user information and the host is example.com. A scheme other than http and
    // https is refused whatever the host, and an address without a scheme counts as malformed.
    const struct {
        std::string url;
        std::string_view error;
    } cases[] = {
        // Had it been sent, this one would fail to resolve instead.
        {"http://nohost.invalid/api", HttpErrors::PlainHttpRefused},
        {"http://example.com/", HttpErrors::PlainHttpRefused},
        // The host is read by the transport's own parser: neither of these is loopback.
        {"http://127.0.0.1@example.com/", HttpErrors::PlainHttpRefused},
        {"http://localhost.example.com/", HttpErrors::PlainHttpRefused},
        {"http://127.0.0.2:" + std::to_string(server.Port()) + "/", HttpErrors::PlainHttpRefused},
        {"ftp://127.0.0.1/file", HttpErrors::UnsupportedProtocol},
        {"file:///etc/passwd", HttpErrors::UnsupportedProtocol},
        {"127.0.0.1/no-scheme", HttpErrors::MalformedUrl},
        {"", HttpErrors::MalformedUrl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto promise = client.Send(HttpRequest::Get(c.url));
        EXPECT_TRUE(promise.IsPending()) << "a promise never settles inside Send";
        // A refused request counts as in flight until Poll has handed out its error, so callers
        // see one life cycle for all requests.
        EXPECT_EQ(client.InFlight(), 1u);
        // One second is enough, as no network is involved.
        const auto response = AwaitResponse(client, promise, 1s);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(client.InFlight(), 0u);
    }
    // The line break in the value would end the header and start another. The whole request is
    // refused; the value is not cleaned up and sent.
    const auto injected = Send(HttpRequest::Get(server.Url("/")).WithHeader("X-Note", "a\r\nX-Injected: 1"));
    EXPECT_EQ(injected.error, HttpErrors::InvalidHeader);
    // Covers the loop and the header case together: not one of them reached the server.
    EXPECT_EQ(server.RequestCount(), 0u);

    // Plain HTTP to loopback is allowed, by name too.
    server.On("GET", "/local", [](const ReceivedRequest&) { return Reply(200, "here"); });
    EXPECT_EQ(Send(HttpRequest::Get(server.Url("/local", "localhost"))).Text(), "here");
}

TEST_F(CurlHttpClientTest, CancelAllAndShutdownSettleWhatIsInFlight) {
    server.On("GET", "/slow", [](const ReceivedRequest&) {
        auto reply = Reply(200, "late");
        reply.delay = 10s;
        return reply;
    });
    auto cancelled = client.Send(HttpRequest::Get(server.Url("/slow")));
    // A few polls get the request under way, so that the cancel meets a transfer that has started.
    for (int i = 0; i < 5; ++i) client.Poll();
    // Refused, waiting for the next Poll: a cancel hands out its own text, as nothing was sent.
    auto refused = client.Send(HttpRequest::Get("http://example.com/"));
    EXPECT_EQ(client.InFlight(), 2u);

    // Both promises are settled when this returns; no further Poll is needed.
    client.CancelAll();

    EXPECT_EQ(client.InFlight(), 0u);
    std::vector<std::string> errors;
    // The braces copy the promises, and a copy sees the same result. Then on a resolved promise
    // runs its callback at once, so errors is filled in this order by the time it is compared.
    for (auto& promise : {cancelled, refused}) {
        ASSERT_TRUE(promise.IsResolved());
        promise.Then([&errors](const HttpResponse& response) { errors.push_back(response.error); });
    }
    EXPECT_EQ(errors,
              (std::vector<std::string>{std::string(HttpErrors::Aborted), std::string(HttpErrors::PlainHttpRefused)}));

    // Lives outside the block so that it can be looked at after its client is gone. The client's
    // destructor settles what is still open as aborted, so nobody is left waiting on a promise.
    platform::Promise<HttpResponse> orphan;
    {
        CurlHttpClient shortLived;
        orphan = shortLived.Send(HttpRequest::Get(server.Url("/slow")));
        shortLived.Poll();
    }
    ASSERT_TRUE(orphan.IsResolved());
    orphan.Then([](const HttpResponse& response) { EXPECT_EQ(response.error, HttpErrors::Aborted); });
}

// TLS against a certificate made for this test: verification is on, and passes only with the test's CA.
class CurlHttpsTest : public ::testing::Test {
protected:
    // The order matters: the certificate is written into the folder and the server uses the
    // certificate. Destruction runs in reverse, so the server goes first.
    TemporaryFolder folder;
    TestCertificate certificate{folder.Path()};
    LoopbackServer server{certificate};

    void SetUp() override {
        server.On("GET", "/secure", [](const ReceivedRequest&) { return Reply(200, "secret-free"); });
    }
};

TEST_F(CurlHttpsTest, VerifiedWithTheTestCaAndRefusedWithoutIt) {
    CurlHttpClient trusting(CurlHttpClient::Settings{.caFile = certificate.CertificateFile()});
    // The certificate has to be valid for the address and for the name, since the client checks it
    // against the host in the URL.
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const auto response = AwaitResponse(trusting, trusting.Send(HttpRequest::Get(server.Url("/secure", host))));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.Text(), "secret-free");
    }

    // With default settings the client knows nothing of the test's CA, so the handshake fails
    // before a request can be sent. The server's count stays at the two from the loop above.
    CurlHttpClient systemStore;
    const auto response = AwaitResponse(systemStore, systemStore.Send(HttpRequest::Get(server.Url("/secure"))));
    EXPECT_EQ(response.error, HttpErrors::SslFailed);
    EXPECT_EQ(server.RequestCount(), 2u) << "the unverified connection carried no request";
}

TEST_F(CurlHttpsTest, ACertificateForAnotherHostIsRefusedEvenWhenTrusted) {
    TemporaryFolder otherFolder;
    // The CA file is trusted below, so the name is the one thing wrong: the certificate covers
    // elsewhere.test, and the URL asks for the loopback server.
    TestCertificate other(otherFolder.Path(), {"DNS:elsewhere.test"});
    LoopbackServer impostor(other);
    impostor.On("GET", "/secure", [](const ReceivedRequest&) { return Reply(200, "should not arrive"); });
    CurlHttpClient trusting(CurlHttpClient::Settings{.caFile = other.CertificateFile()});

    const auto response = AwaitResponse(trusting, trusting.Send(HttpRequest::Get(impostor.Url("/secure"))));

    EXPECT_EQ(response.error, HttpErrors::SslFailed);
    EXPECT_EQ(impostor.RequestCount(), 0u);
}

}  // namespace
