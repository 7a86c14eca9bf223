#pragma once
// A whole run whose HTTP client is the real one over libcurl, talking only to loopback servers on 127.0.0.1 (plain,
// or TLS with a test certificate the client trusts as its only CA), and a wait that steps the host's frames (the
// client is polled once a frame) until a promise has settled, within a wall-clock limit so that a test never hangs.
// Restart ends the run and starts the next one over the same data folder, as the app's next start would.

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/engine/MainThreadExecutor.h"
#include "platform/async/Promise.h"
#include "platform/net/CurlHttpClient.h"
#include "tests/support/RuntimeFixture.h"

namespace webtest {

template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<std::string> error;
    // The rejection itself, for tests that look at its type.
    std::exception_ptr exception;
    bool Settled() const { return value.has_value() || error.has_value(); }
};

class LoopbackRunFixture : public platform::testing::RuntimeFixture {
protected:
    LoopbackRunFixture() : LoopbackRunFixture(platform::CurlHttpClient::Settings{}) {}
    // The run's client made with these settings (a CA file of the test's own certificates).
    explicit LoopbackRunFixture(platform::CurlHttpClient::Settings client)
        : RuntimeFixture([client](const std::filesystem::path& dataDir) { return LoopbackSettings(dataDir, client); }),
          _client(client) {
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    }
    // The client goes before the servers a derived fixture holds, so no transfer outlives its server.
    ~LoopbackRunFixture() override { runtime.reset(); }

    void Restart() {
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>(LoopbackSettings(folder.Path(), _client));
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    }

    // Frames until the promise settles (or the limit passes: a failure of the test). A test may make another client
    // current (one that trusts a test certificate); it is polled after each frame as the run's own would be.
    template <class T>
    Outcome<T> Await(const platform::Promise<T>& promise, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto outcome = std::make_shared<Outcome<T>>();
        promise.Then([outcome](const T& value) { outcome->value = value; });
        promise.Catch([outcome](std::exception_ptr error) {
            outcome->exception = error;
            outcome->error = platform::ErrorMessage(error);
        });
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!outcome->Settled() && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            platform::HttpClient& current = platform::HttpClient::Current();
            if (&current != &runtime->Http()) current.Poll();
            if (outcome->Settled()) break;
            if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&current))
                curl->Wait(std::chrono::milliseconds(2));
        }
        if (!outcome->Settled()) ADD_FAILURE() << "the promise did not settle within " << limit.count() << " ms";
        return *outcome;
    }

private:
    static platform::RuntimeSettings LoopbackSettings(const std::filesystem::path& dataDir,
                                                      const platform::CurlHttpClient::Settings& client) {
        auto settings = DefaultSettings(dataDir);
        settings.http = std::make_shared<platform::CurlHttpClient>(client);
        return settings;
    }

    platform::CurlHttpClient::Settings _client;
};

}  // namespace webtest
