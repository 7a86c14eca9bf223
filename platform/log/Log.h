#pragma once
// The process-wide log: every line goes to standard error (from a chosen level up), to an optional file in the data
// folder, and to any extra sinks (tests capture lines through LogCapture). Safe to call from any thread.
// The file outlives runs, so it is kept to a bounded size: once it passes its limit the oldest half goes (cut at a
// line's start). Its lines carry the run's virtual time once one is set, so lines of one run read in order.

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view LogLevelName(LogLevel level);

// Receives every line, whatever the standard-error level.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void Infof(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines below this level are not printed to standard error (they still reach the file and the sinks).
    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();

    static constexpr uintmax_t kDefaultFileLimit = 4 * 1024 * 1024;

    // Appends every line to the file, keeping it under about `limit` bytes; returns false (and logs why) when it
    // cannot be opened.
    static bool OpenFile(const std::filesystem::path& path, uintmax_t limit = kDefaultFileLimit);
    static void CloseFile();
    // The virtual time the file's lines are stamped with from now on ("   12.34 info: ..."); empty: no stamp.
    static void SetFileTime(std::optional<double> seconds);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

// Records the lines written while it lives; for tests.
class LogCapture : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    std::vector<Line> Lines() const;
    // How many lines of at least this level contain the text.
    size_t Count(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const { return Count(text, atLeast) > 0; }
    size_t CountLevel(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

}  // namespace platform
