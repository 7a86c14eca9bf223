#include "platform/net/ScriptedHttpClient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/HttpErrors.h"

namespace {

using platform::HttpClient;
using platform::HttpErrors;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Promise;
using platform::ScriptedHttpClient;
using Answer = platform::ScriptedHttpClient::Answer;

// Records what a promise resolved with, so that a test can poll and look.
struct Outcome {
    // The callback keeps a pointer to this object, so an Outcome must stay where it is and live
    // until its promise settles. The members are initialised before this body runs, so a callback
    // that came at once would not be overwritten.
    explicit Outcome(const Promise<HttpResponse>& promise) {
        promise.Then([this](const HttpResponse& response) {
            settled = true;
            this->response = response;
        });
    }
    bool settled = false;
    HttpResponse response;
};

TEST(ScriptedHttpClientTest, AnswersByExactUrlThenLongestPrefixElseCannotResolve) {
    ScriptedHttpClient client;
    // This URL also matches the short prefix, so it shows that an exact match wins; shop/items
    // below matches both prefixes and takes the longer.
    client.Script("https://api.test/a", Answer::Ok("exact"));
    client.ScriptPrefix("https://api.test/", Answer::Ok("short prefix"));
    client.ScriptPrefix("https://api.test/shop/", Answer::Ok("long prefix", {{"Date", "today"}}));

    Outcome exact(client.Send(HttpRequest::Get("https://api.test/a")));
    Outcome shortPrefix(client.Send(HttpRequest::Get("https://api.test/b")));
    Outcome longPrefix(client.Send(HttpRequest::Get("https://api.test/shop/items")));
    Outcome unscripted(client.Send(HttpRequest::Get("https://other.test/")));
    EXPECT_FALSE(exact.settled) << "answers wait for Poll, as the real client's do";
    EXPECT_EQ(client.InFlight(), 4u);
    client.Poll();

    EXPECT_EQ(exact.response.Text(), "exact");
    EXPECT_EQ(shortPrefix.response.Text(), "short prefix");
    EXPECT_EQ(longPrefix.response.Text(), "long prefix");
    EXPECT_EQ(longPrefix.response.Header("date"), "today");
    // A URL without a script behaves like an unknown host: the caller gets an ordinary network
    // error and no exception.
    EXPECT_EQ(unscripted.response.error, HttpErrors::CannotResolveHost);
    EXPECT_TRUE(unscripted.response.IsNetworkError());
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(ScriptedHttpClientTest, AnswersComeInTurnAndTheLastOneStays) {
    ScriptedHttpClient client;
    const std::string url = "https://api.test/route";
    client.Script(url, Answer::Failure(std::string(HttpErrors::CannotResolveHost)));
    client.Script(url, Answer::Status(413, "too big"));
    client.Script(url, Answer::Ok("{}"));

    std::vector<HttpResponse> responses;
    // Four requests meet three answers, so the fourth gets the last one again.
    for (int i = 0; i < 4; ++i) {
        Outcome outcome(client.Send(HttpRequest::Get(url)));
        // Has to run inside the loop: the outcome is gone at the end of the round, and the promise
        // must have settled by then.
        client.Poll();
        responses.push_back(outcome.response);
    }

    EXPECT_EQ(responses[0].error, HttpErrors::CannotResolveHost);
    EXPECT_EQ(responses[1].status, 413);
    EXPECT_EQ(responses[1].error, "413 Payload Too Large");
    EXPECT_EQ(responses[1].Text(), "too big");
    EXPECT_FALSE(responses[2].IsError());
    EXPECT_EQ(responses[3].Text(), "{}");
}

TEST(ScriptedHttpClientTest, RecordsEveryRequestAsItCame) {
    ScriptedHttpClient client;
    client.ScriptPrefix("https://", Answer::Ok("{}"));
    // The recorded header stays as the caller wrote it, without a boundary, because the request is
    // kept before any encoding; fields and files can be read back as they were given.
    auto upload =
        HttpRequest::PostMultipart("https://api.test/upload", {{"a", "1"}}, {{"file", "f.txt", "text/plain", {'x'}}})
            .WithHeader("Content-Type", "multipart/form-data");
    // Neither the promises nor Poll are used here, as recording happens in Send.
    client.Send(upload);
    client.Send(
        HttpRequest::PostRaw("https://reward.test/qelm/getaward", "application/json", "e30=").WithTimeout(10000));
    client.Send(HttpRequest::Get("http://example.com/"));  // refused, and recorded all the same

    ASSERT_EQ(client.Requests().size(), 3u);
    const auto& first = client.Requests()[0];
    EXPECT_EQ(first.method, platform::HttpMethod::Post);
    EXPECT_EQ(first.Header("content-type"), "multipart/form-data");
    ASSERT_EQ(first.files.size(), 1u);
    EXPECT_EQ(first.files[0].fileName, "f.txt");
    EXPECT_EQ(first.fields[0].value, "1");
    const auto rewards = client.RequestsTo("https://reward.test/qelm/getaward");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].BodyText(), "e30=");
    EXPECT_EQ(rewards[0].timeoutMs, 10000);
}

TEST(ScriptedHttpClientTest, DelaysCountPollsOrSecondsAndATimeOutCutsALongOneShort) {
    // The client reads this variable through its clock, so the test moves time by assigning to it.
    // All three requests are sent at 100.0.
    double now = 100.0;
    ScriptedHttpClient client([&now] { return now; });
    // Two polls pass with the request still pending, and the third delivers the answer.
    client.Script("https://api.test/polls", Answer::Ok("polls").AfterPolls(2));
    client.Script("https://api.test/seconds", Answer::Ok("seconds").AfterSeconds(1.5));
    client.Script("https://api.test/hang", Answer::Ok("never").AfterSeconds(60));

    Outcome polls(client.Send(HttpRequest::Get("https://api.test/polls")));
    Outcome seconds(client.Send(HttpRequest::Get("https://api.test/seconds")));
    Outcome hang(client.Send(HttpRequest::Get("https://api.test/hang").WithTimeout(5000)));

    client.Poll();
    client.Poll();
    EXPECT_FALSE(polls.settled);
    client.Poll();
    EXPECT_TRUE(polls.settled);

    now = 101.0;
    client.Poll();
    EXPECT_FALSE(seconds.settled);
    // Due at 100 + 1.5 = 101.5, so 101.0 is too early and 101.6 is past it.
    now = 101.6;
    client.Poll();
    EXPECT_EQ(seconds.response.Text(), "seconds");

    now = 104.9;
    client.Poll();
    EXPECT_FALSE(hang.settled);
    // The request's own limit of 5000 ms ends it at exactly 105.0, long before the answer due at
    // 160; at 104.9 it was still open.
    now = 105.0;
    client.Poll();
    EXPECT_EQ(hang.response.error, HttpErrors::Timeout);
}

TEST(ScriptedHttpClientTest, KeepsTheRealClientsAddressRulesAndCancels) {
    ScriptedHttpClient client;
    // Scripted for plain HTTP on purpose: the address check comes before the script, so
    // example.com is refused although an answer is there for it.
    client.ScriptPrefix("http://", Answer::Ok("would be sent"));
    client.Script("https://api.test/slow", Answer::Ok("late").AfterPolls(100));

    Outcome plain(client.Send(HttpRequest::Get("http://example.com/")));
    Outcome loopback(client.Send(HttpRequest::Get("http://127.0.0.1:8080/")));
    Outcome slow(client.Send(HttpRequest::Get("https://api.test/slow")));
    client.Poll();
    EXPECT_EQ(plain.response.error, HttpErrors::PlainHttpRefused);
    EXPECT_EQ(loopback.response.Text(), "would be sent");

    // One of the hundred polls has passed, so the answer is still far off; the cancel settles the
    // promise without another Poll.
    client.CancelAll();
    EXPECT_EQ(slow.response.error, HttpErrors::Aborted);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientCurrentTest, IsSetForAScopeAndPutBack) {
    // Stops the test here if another one has left a client set, since the last check expects none.
    ASSERT_FALSE(HttpClient::HasCurrent());
    EXPECT_THROW(HttpClient::Current(), std::logic_error);
    ScriptedHttpClient outer;
    ScriptedHttpClient inner;
    {
        // Each scope puts back what it found: the inner one returns to outer, and the outer one to
        // having no client at all. Both clients are declared outside, so they outlive the scopes
        // that refer to them.
        HttpClient::ScopedCurrent useOuter(outer);
        EXPECT_EQ(&HttpClient::Current(), &outer);
        {
            HttpClient::ScopedCurrent useInner(inner);
            EXPECT_EQ(&HttpClient::Current(), &inner);
        }
        EXPECT_EQ(&HttpClient::Current(), &outer);
    }
    EXPECT_FALSE(HttpClient::HasCurrent());
}

}  // namespace
