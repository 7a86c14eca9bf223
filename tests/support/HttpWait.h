#pragma once
// Drives an HTTP client by hand, as the frame would, until a request's promise has settled, within a wall-clock
// limit so that a test never hangs on a request.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpClient.h"

namespace platform::testing {

inline HttpResponse AwaitResponse(HttpClient& client, const Promise<HttpResponse>& promise,
                                  std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    // Shared, because the promise may settle after a test gave up on it.
    auto result = std::make_shared<std::optional<HttpResponse>>();
    promise.Then([result](const HttpResponse& response) { *result = response; });
    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto* curl = dynamic_cast<CurlHttpClient*>(&client);
    while (!*result && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        if (*result) break;
        if (curl) {
            curl->Wait(std::chrono::milliseconds(5));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (!*result) {
        ADD_FAILURE() << "the request did not settle within " << limit.count() << " ms";
        return HttpResponse::Failure("test: no answer in time");
    }
    return **result;
}

}  // namespace platform::testing
