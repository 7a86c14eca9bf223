/*
 * Checks the HTTP helpers for posts, JSON reads, downloads and query strings. Most tests talk to a
 * loopback server, wait for the promise with `Await`, and compare both the outcome and what the
 * server recorded. A second fixture uses a scripted client instead, to see the time-outs handed to
 * the transport. The operations differ in what counts as failure: a post and a download reject on
 * an error status, while a JSON read resolves with whatever JSON the server sent.
 */
#include "core/web/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"

namespace {

using namespace std::chrono_literals;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Orvane::Tools::Web::FormFileData;
using Orvane::Tools::Web::WebRequest;
using platform::testing::ClosedPort;
using platform::testing::HeaderList;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;

LoopbackReply Reply(int status, std::string body, HeaderList headers = {}) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers = std::move(headers);
    return reply;
}

// Dereferences the parsed node without a check, so pass only well-formed text that holds an
// object.
JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}

class WebRequestTest : public webtest::LoopbackRunFixture {
protected:
    WebRequestTest() {
        // Returns the same fixed JSON whatever is sent. What a request contained is read from the
        // server's record and not from the reply.
        server.On("POST", "/api/echo", [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    }

    // Uses `EXPECT` because the fatal `ASSERT` form needs a function returning void. The empty
    // request keeps `front` from being called on an empty list after that failure. Call it while
    // the server has seen exactly one request.
    ReceivedRequest OnlyRequest() const {
        auto requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? ReceivedRequest{} : requests.front();
    }

    LoopbackServer server;
};

TEST_F(WebRequestTest, APostWithoutParametersSendsTheSingleFieldFillAndLeavesTheCallersObjectAlone) {
    // A null pointer and an object without members must lead to the same request.
    const JSONObjectPtr inputs[] = {nullptr, JSONObject::Make()};
    for (const JSONObjectPtr& parameters : inputs) {
        // A new server for each turn makes `at(0)` the request of that turn.
        LoopbackServer local;
        local.On("POST", "/api", [](const ReceivedRequest&) { return Reply(200, "{}"); });
        auto outcome = Await(WebRequest::PostRequest(local.Url("/api"), parameters));
        ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
        const auto received = local.Requests().at(0);
        EXPECT_EQ(received.fields, (HeaderList{{"Fill", "Empty"}}));
        if (parameters) {
            EXPECT_EQ(parameters->Count(), 0) << "the caller's object is not changed";
        }
    }
}

TEST_F(WebRequestTest, APostSendsEveryParameterAsTextInOrderAndResolvesWithTheParsedReply) {
    // The name holds a space and an ampersand, which would split the form if they were not
    // encoded. Numbers and booleans travel as their JSON text, and the nested object as compact
    // JSON in one field.
    auto parameters = Object(R"({"name":"Zed & co","score":42,"ratio":1.5,"ok":true,"profile":{"a":[1,"b"]}})");
    auto outcome = Await(WebRequest::PostRequest(server.Url("/api/echo"), parameters));

    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    // The first star opens the optional and the second the node pointer. The assertion above
    // guards only the first.
    EXPECT_EQ((**outcome.value)["status"].AsInt(), 1);
    const auto received = OnlyRequest();
    EXPECT_EQ(
        received.fields,
        (HeaderList{
            {"name", "Zed & co"}, {"score", "42"}, {"ratio", "1.5"}, {"ok", "true"}, {"profile", R"({"a":[1,"b"]})"}}));
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(received.files.empty());
}

TEST_F(WebRequestTest, APostWithAFileIsAMultipartBodyWithTheFileField) {
    // The bytes include a line break, which multipart also uses between its parts, and a byte
    // outside ASCII. Getting them back unchanged shows that the content is neither cut nor
    // converted.
    const std::string png = "\x89PNG\r\n\x1a\n-bytes";
    const FormFileData file(std::vector<uint8_t>(png.begin(), png.end()), "shot.png", "image/png");
    // Only the address of the file is passed. `file` is a local that lives until the request has
    // settled, because `Await` returns first.
    auto outcome = Await(WebRequest::PostRequest(server.Url("/api/echo"), Object(R"({"slug":"game"})"), 5000, &file));

    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    const auto received = OnlyRequest();
    // The boundary differs between requests, so just the part before it is compared.
    EXPECT_EQ(received.Header("Content-Type").value_or("").rfind("multipart/form-data; boundary=", 0), 0u);
    EXPECT_EQ(received.fields, (HeaderList{{"slug", "game"}}));
    ASSERT_EQ(received.files.size(), 1u);
    EXPECT_EQ(received.files[0].field, "file");
    EXPECT_EQ(received.files[0].fileName, "shot.png");
    EXPECT_EQ(received.files[0].contentType, "image/png");
    EXPECT_EQ(received.files[0].content, png);
}

TEST_F(WebRequestTest, TheEditorsPostSendsTheSameFormAndSettlesTheSameWay) {
    server.On("POST", "/missing", [](const ReceivedRequest&) { return Reply(404, ""); });
    platform::Promise<JSONNodePtr> posted;
    // Here the caller makes the promise and hands it to the routine, which settles it. Waiting on
    // that same promise object gives the result.
    Orvane::Tools::Engine::MainThreadExecutor::ExecuteRoutine(WebRequest::PostRequestRoutineEditor(
        server.Url("/api/echo"), WebRequest::BuildForm(Object(R"({"a":"1"})"), nullptr), posted));
    auto outcome = Await(posted);
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    // Must come before the second post, because `OnlyRequest` expects a single recorded request.
    EXPECT_EQ(OnlyRequest().fields, (HeaderList{{"a", "1"}}));

    platform::Promise<JSONNodePtr> missing;
    Orvane::Tools::Engine::MainThreadExecutor::ExecuteRoutine(
        WebRequest::PostRequestRoutineEditor(server.Url("/missing"), WebRequest::BuildForm(nullptr, nullptr), missing));
    // A post built with neither parameters nor a file still runs, and an error status rejects with
    // the same text as the ordinary post.
    EXPECT_EQ(Await(missing).error, "404 Not Found");
}

TEST_F(WebRequestTest, APostRejectsWithTheClientsTextOnAnyFailureAndNeverHangsOnABadReply) {
    // The body is valid JSON, yet the post must reject with the status text: the status is judged
    // before the content.
    server.On("POST", "/missing", [](const ReceivedRequest&) { return Reply(404, R"({"error":"no route"})"); });
    server.On("POST", "/big", [](const ReceivedRequest&) { return Reply(413, ""); });
    server.On("POST", "/html", [](const ReceivedRequest&) { return Reply(200, "<html>maintenance</html>"); });
    ClosedPort closed;
    struct Case {
        std::string url;
        std::string error;  // the start of the rejection's text
    };
    // Covers three stages of failure: an error status, no connection at all, and a good status
    // whose body is not JSON. Each has to settle the promise, or the caller would wait forever.
    const Case cases[] = {
        {server.Url("/missing"), "404 Not Found"},
        {server.Url("/big"), "413 Payload Too Large"},
        {"http://127.0.0.1:" + std::to_string(closed.Port()) + "/api", "Cannot connect to destination host"},
        {server.Url("/html"), "JSON parse error"},
    };
    for (const Case& c : cases) {
        auto outcome = Await(WebRequest::PostRequest(c.url, nullptr));
        ASSERT_TRUE(outcome.error) << c.url;
        EXPECT_EQ(outcome.error->rfind(c.error, 0), 0u) << *outcome.error;
    }
}

TEST_F(WebRequestTest, APostsTimeOutCountsMilliseconds) {
    server.On("POST", "/slow", [](const ReceivedRequest&) {
        LoopbackReply reply = Reply(200, "{}");
        // The reply comes after 3 s and the bound below is 2.5 s, so finishing in time shows that
        // the limit ended the request and not the reply. Read as seconds, 300 would let the reply
        // win and leave no error.
        reply.delay = 3s;
        return reply;
    });
    server.On("POST", "/quick", [](const ReceivedRequest&) {
        LoopbackReply reply = Reply(200, R"({"ok":true})");
        reply.delay = 200ms;
        return reply;
    });

    const auto start = std::chrono::steady_clock::now();
    auto slow = Await(WebRequest::PostRequest(server.Url("/slow"), nullptr, 300));
    EXPECT_EQ(slow.error, "Request timeout");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms) << "300 is 300 ms, not 300 s";

    auto quick = Await(WebRequest::PostRequest(server.Url("/quick"), nullptr));
    ASSERT_TRUE(quick.value) << quick.error.value_or("") << ": the default 5000 ms outlast a 200 ms reply";
}

TEST_F(WebRequestTest, AGetResolvesWithAnyJSONReplyAndRejectsOnlyOnANetworkFailure) {
    // The log line checked below is written only for an enabled tag. The tag object is static, so
    // the end of the test takes it away again.
    ZorbelLog::SetConsoleTagEnablerObject(std::make_shared<ConsoleTagEnablerObject>());
    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, true);
    server.On("GET", "/missing", [](const ReceivedRequest&) { return Reply(404, R"({"error":"gone"})"); });
    server.On("GET", "/html", [](const ReceivedRequest&) { return Reply(200, "<html/>"); });
    ClosedPort closed;

    // Unlike a post, a read resolves on a 404 as long as the body is JSON, so the server's own
    // error object reaches the caller.
    auto missing = Await(WebRequest::GetRequest(server.Url("/missing")));
    ASSERT_TRUE(missing.value) << missing.error.value_or("");
    EXPECT_EQ((**missing.value)["error"].Value(), "gone");

    // Opened before the failing request, because the message is logged while that request settles.
    platform::LogCapture capture;
    auto offline = Await(WebRequest::GetRequest("http://127.0.0.1:" + std::to_string(closed.Port()) + "/"));
    EXPECT_EQ(offline.error, "Cannot connect to destination host");
    EXPECT_TRUE(capture.Contains("[zorbel]: Cannot connect to destination host"));

    auto html = Await(WebRequest::GetRequest(server.Url("/html")));
    ASSERT_TRUE(html.error) << "a reply that is not JSON rejects rather than leaving the promise pending";
    ZorbelLog::SetConsoleTagEnablerObject(nullptr);
}

TEST_F(WebRequestTest, DownloadsRejectOnFailuresAndOnAnEmptyBody) {
    server.On("GET", "/page", [](const ReceivedRequest&) {
        return Reply(200, "hello", {{"Date", "Wed, 01 Jul 2026 12:00:00 GMT"}});
    });
    server.On("GET", "/empty", [](const ReceivedRequest&) { return Reply(200, "", {{"Date", "Wed"}}); });
    server.On("GET", "/missing", [](const ReceivedRequest&) { return Reply(404, "not here"); });

    auto text = Await(WebRequest::DownloadTextFile(server.Url("/page")));
    EXPECT_EQ(text.value, "hello");
    auto headers = Await(WebRequest::DownloadHeaders(server.Url("/page")));
    ASSERT_TRUE(headers.value) << headers.error.value_or("");
    EXPECT_EQ(headers.value->at("Date"), "Wed, 01 Jul 2026 12:00:00 GMT");

    // A 200 with an empty body counts as a failure for both downloads, even for the one that wants
    // only headers and did receive a `Date`. The rejection's text is empty too, so a caller must
    // test for an error and not for a message.
    EXPECT_EQ(Await(WebRequest::DownloadTextFile(server.Url("/empty"))).error, "");
    EXPECT_EQ(Await(WebRequest::DownloadHeaders(server.Url("/empty"))).error, "");
    // In contrast to `GetRequest`, an error status rejects here although the body holds text.
    EXPECT_EQ(Await(WebRequest::DownloadTextFile(server.Url("/missing"))).error, "404 Not Found");
    EXPECT_EQ(Await(WebRequest::DownloadHeaders(server.Url("/missing"))).error, "404 Not Found");
}

TEST_F(WebRequestTest, DownloadJSONParsesTheTextOrNamesTheURL) {
    server.On("GET", "/config", [](const ReceivedRequest&) { return Reply(200, R"({"hbsh":"1"})"); });
    server.On("GET", "/broken", [](const ReceivedRequest&) { return Reply(200, "{oops"); });

    auto config = Await(WebRequest::DownloadJSON(server.Url("/config")));
    ASSERT_TRUE(config.value) << config.error.value_or("");
    EXPECT_EQ((**config.value)["hbsh"].Value(), "1");
    // The parser's own message gives way to one with the URL, so the text tells which address sent
    // the bad content.
    EXPECT_EQ(Await(WebRequest::DownloadJSON(server.Url("/broken"))).error,
              "Can't parse content at url : " + server.Url("/broken"));
}

TEST_F(WebRequestTest, RequestsGoOverVerifiedTLS) {
    // Declared before the server, so it is destroyed after it and the certificate's folder
    // outlives its user.
    platform::testing::TemporaryFolder certificates;
    platform::testing::TestCertificate certificate(certificates.Path());
    LoopbackServer tls(certificate);
    tls.On("POST", "/api", [](const ReceivedRequest&) { return Reply(200, R"({"secure":true})"); });

    // Without the certificate's CA the client refuses the server.
    auto refused = Await(WebRequest::PostRequest(tls.Url("/api"), nullptr));
    // The client in use so far does not know the test's certificate. A failure here is the wanted
    // result, since success would mean that certificates are not verified.
    EXPECT_EQ(refused.error, "Unable to complete SSL connection");

    platform::CurlHttpClient::Settings trusting;
    // The server's own certificate serves as the authority, so verification stays on and now
    // succeeds.
    trusting.caFile = certificate.CertificateFile();
    platform::CurlHttpClient client(trusting);
    // Makes the trusting client current for the rest of the test. It is declared after `client`,
    // so it ends first and the current client is never one already destroyed.
    platform::HttpClient::ScopedCurrent current(client);
    auto accepted = Await(WebRequest::PostRequest(tls.Url("/api"), nullptr));
    ASSERT_TRUE(accepted.value) << accepted.error.value_or("");
    EXPECT_TRUE((**accepted.value)["secure"].AsBool());
}

// The scripted client shows what each operation asks of the transport.
class WebRequestScriptedTest : public platform::testing::RuntimeFixture {
protected:
    // Runs before the test body, so the executor is set up by the time the first request is made.
    WebRequestScriptedTest() { Orvane::Tools::Engine::MainThreadExecutor::initEngineThread(); }
};

TEST_F(WebRequestScriptedTest, EveryRequestCarriesATimeOut) {
    // Answers each URL below this prefix, so no request can fail for want of a script.
    http->ScriptPrefix("https://example.test/", platform::ScriptedHttpClient::Answer::Ok("{}"));
    WebRequest::PostRequest("https://example.test/post");
    WebRequest::PostRequest("https://example.test/short", nullptr, 1200);
    WebRequest::GetRequest("https://example.test/get");
    WebRequest::DownloadTextFile("https://example.test/text");
    WebRequest::DownloadHeaders("https://example.test/headers");
    // The promises are ignored because only the outgoing requests matter. Stepping frames lets the
    // routines run far enough to reach the client.
    host().StepFrames(2);

    // Times are in milliseconds. A post without its own limit gets 5000, the given 1200 passes
    // through unchanged, and the reads and downloads get 30000.
    const std::pair<const char*, int64_t> expected[] = {
        {"https://example.test/post", 5000},     {"https://example.test/short", 1200},
        {"https://example.test/get", 30000},     {"https://example.test/text", 30000},
        {"https://example.test/headers", 30000},
    };
    // Equal totals, with one request for each URL below, rule out repeats and extra requests.
    ASSERT_EQ(http->Requests().size(), std::size(expected));
    for (const auto& [url, timeout] : expected) {
        const auto requests = http->RequestsTo(url);
        ASSERT_EQ(requests.size(), 1u) << url;
        EXPECT_EQ(requests[0].timeoutMs, timeout) << url;
    }
}

TEST(WebRequestQueryString, NamesAndValuesArePercentEncodedAfterTheRightSeparator) {
    struct Case {
        const char* url;
        const char* query;
        const char* expected;
    };
    // The separator is `?` for a URL without one, `&` after an existing query, and nothing after a
    // trailing `?`. Inside a value `&`, `=` and `#` become %26, %3D and %23, so the value cannot
    // start a parameter or a fragment, and keys are encoded alike. The marks `~-._` stay as they
    // are. The accented letter is encoded by its two UTF-8 bytes, C3 and A9. An empty object still
    // adds the separator.
    const Case cases[] = {
        {"https://store.test/app", R"({"a":1,"b":"x y"})", "https://store.test/app?a=1&b=x%20y"},
        {"https://store.test/app?z=2", R"({"a":1})", "https://store.test/app?z=2&a=1"},
        {"https://store.test/app?", R"({"a":1})", "https://store.test/app?a=1"},
        {"https://store.test/app", R"({"id":"com.game&ref=evil#x","k=v":"~-._ok"})",
         "https://store.test/app?id=com.game%26ref%3Devil%23x&k%3Dv=~-._ok"},
        {"https://store.test/app", R"({"name":"é"})", "https://store.test/app?name=%C3%A9"},
        {"https://store.test/app", "{}", "https://store.test/app?"},
        {"https://store.test/app?z=2", "{}", "https://store.test/app?z=2&"},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequest::BuildQueryString(c.url, Object(c.query)), c.expected) << c.url;
}

}  // namespace
