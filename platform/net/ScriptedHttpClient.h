#pragma once
// The HTTP client of unit tests: answers come from a script by URL (exact, else the longest matching prefix), every
// request is kept as it came so that a test can look at its method, URL, headers, fields, files and body, and an
// unscripted URL answers "Cannot resolve destination host" as the network would when offline. It follows the real
// client's rules: the promise always resolves, settles only inside Poll(), and the same addresses are refused.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpClient.h"

namespace platform {

class ScriptedHttpClient : public HttpClient {
public:
    struct Answer {
        int status = 200;
        std::map<std::string, std::string> headers;
        std::string body;
        // Not empty: a network failure with this text; status, headers and body are then not given.
        std::string error;
        // Poll() calls that pass before the answer is given: 0 answers at the next Poll().
        int delayPolls = 0;
        // Seconds of the supplied clock before the answer is given. When that is longer than the request's time-out
        // (or the default one), the request fails with "Request timeout" once the time-out has passed.
        double delaySeconds = 0;

        static Answer Ok(std::string body, std::map<std::string, std::string> headers = {});
        static Answer Status(int status, std::string body = {});
        static Answer Failure(std::string error);
        Answer& AfterPolls(int polls);
        Answer& AfterSeconds(double seconds);
    };

    // Seconds from any start; needed only for answers delayed in seconds.
    using Clock = std::function<double()>;

    explicit ScriptedHttpClient(Clock clock = nullptr);
    ~ScriptedHttpClient() override;

    // Several answers for one URL are given in turn; the last one stays for every later request.
    void Script(std::string url, Answer answer);
    void ScriptPrefix(std::string prefix, Answer answer);
    void ClearScript();

    Promise<HttpResponse> Send(HttpRequest request) override;
    void Poll() override;
    void CancelAll() override;
    size_t InFlight() const override { return _pending.size(); }

    // Every request sent, in order, also those refused or cancelled.
    const std::vector<HttpRequest>& Requests() const { return _requests; }
    std::vector<HttpRequest> RequestsTo(std::string_view url) const;
    void ClearRequests() { _requests.clear(); }

private:
    struct Pending {
        Promise<HttpResponse> promise;
        HttpResponse response;
        int pollsLeft = 0;
        double dueAt = 0;      // on the clock; used only with one
        bool refused = false;  // keeps its refusal text when cancelled, as nothing was sent
    };

    // The answer for a URL, taking it off its queue when more follow.
    bool TakeAnswer(const std::string& url, Answer& answer);
    double Now() const { return _clock ? _clock() : 0.0; }

    Clock _clock;
    std::map<std::string, std::vector<Answer>> _exact;
    std::map<std::string, std::vector<Answer>> _prefixes;
    std::vector<Pending> _pending;
    std::vector<HttpRequest> _requests;
    bool _polling = false;
    bool _closing = false;
};

}  // namespace platform
