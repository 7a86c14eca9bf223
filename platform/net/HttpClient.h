#pragma once
// The HTTP client every request of the program goes through. Single-threaded: Send hands back a promise at once, and
// the work moves on only inside Poll(), which the app calls once a frame and tests call themselves.
//
// The one rule for outcomes: the promise always RESOLVES with an HttpResponse, never rejects. A completed exchange
// resolves with its status, headers and body (an HTTP error status too, with `error` "<status> <reason>"); a failure
// of the network, a time-out, a refused address or a cancel resolves with `status` 0 and the failure text. A promise
// never settles inside Send: even a refusal waits for the next Poll(), so a caller's handlers always run from the
// frame, never from the middle of the caller's own code.

#include <cstddef>

#include "platform/async/Promise.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

class HttpClient {
public:
    // What a request waits at most when it names no time-out of its own.
    static constexpr int64_t DefaultTimeoutMs = 30000;

    virtual ~HttpClient() = default;

    virtual Promise<HttpResponse> Send(HttpRequest request) = 0;
    // Moves every request on without blocking and settles those that are done.
    virtual void Poll() = 0;
    // Settles every request in flight with "Request aborted" (shutdown). A request sent from one of those handlers
    // is a new request and stays in flight.
    virtual void CancelAll() = 0;
    // Requests sent whose promise has not settled yet.
    virtual size_t InFlight() const = 0;

    // The client that code posting requests uses; the app and tests set it. Not owned.
    static HttpClient& Current();  // throws std::logic_error when none is set
    static bool HasCurrent();
    static void SetCurrent(HttpClient* client);

    // Makes a client the current one for its lifetime and puts the previous one back.
    class ScopedCurrent {
    public:
        explicit ScopedCurrent(HttpClient& client);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        HttpClient* _previous;
    };
};

}  // namespace platform
