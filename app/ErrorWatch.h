#pragma once
// Watches the log for the first error line (from any thread) while it lives: a run of the game counts as failed
// once the game has logged an error, an exception out of a component among them.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace app {

class ErrorWatch : public platform::LogSink {
public:
    ErrorWatch() { platform::Log::AddSink(this); }
    ~ErrorWatch() override { platform::Log::RemoveSink(this); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    void Write(platform::LogLevel level, std::string_view text) override {
        if (level < platform::LogLevel::Error) return;
        std::lock_guard lock(_mutex);
        if (!_first) _first = std::string(text);
    }

    std::optional<std::string> First() {
        std::lock_guard lock(_mutex);
        return _first;
    }

private:
    std::mutex _mutex;
    std::optional<std::string> _first;
};

}  // namespace app
