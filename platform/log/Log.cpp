/*
 * Fans each log line out to standard error, an optional size-bounded file and registered sinks.
 * One lazily made state object holds the settings, the open file and the sink list, and a single
 * mutex guards it through every call. Write formats and sends a line, then hands the file to the
 * trimming helpers once its counted size passes the limit. LogCapture is a sink that registers
 * itself for its lifetime and keeps its lines under a mutex of its own.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Warning;
    std::ofstream file;
    std::filesystem::path filePath;
    uintmax_t fileLimit = Log::kDefaultFileLimit;
    // Counted by Write as it appends, so the file system is asked for a size only when the file is
    // opened.
    uintmax_t fileSize = 0;
    std::optional<double> fileTime;
    std::vector<LogSink*> sinks;
};

// Built on first use, so code that logs while other statics are still being initialised finds it
// ready.
LogState& State() {
    static LogState state;
    return state;
}

// Keeps the newer half of the file, from the first line that starts in it. The caller holds the state's lock and has
// closed the file. False when the file cannot be read or written again.
bool DropOldestHalf(LogState& state) {
    // With "one\ntwo\nsix\n" (12 bytes) the middle is 6, the next newline is at 7, and "six\n"
    // stays with a size of 4. When no newline follows the middle, nothing is kept.
    std::string text;
    {
        std::ifstream in(state.filePath, std::ios::binary);
        if (!in) return false;
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t middle = text.size() / 2;
    const size_t cut = text.find('\n', middle);
    text.erase(0, cut == std::string::npos ? text.size() : cut + 1);
    std::ofstream out(state.filePath, std::ios::binary | std::ios::trunc);
    out << text;
    state.fileSize = text.size();
    return static_cast<bool>(out);
}

// Opens the state's file for appending, first trimming it when it is over its limit; the caller holds the lock.
bool OpenTrimmed(LogState& state) {
    // Opening a stream that is already open fails, so the old file is closed first.
    state.file.close();
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(state.filePath, ec);
    // A missing file gives an error here, counts as empty and is created by the append below.
    state.fileSize = ec ? 0 : size;
    // A file that cannot be trimmed is not tried again at every line.
    if (state.fileSize > state.fileLimit && !DropOldestHalf(state)) state.fileSize = 0;
    state.file.open(state.filePath, std::ios::out | std::ios::app | std::ios::binary);
    return state.file.is_open();
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value cast from outside the enumerators.
    return "?";
}

// The lock is held to the end, so lines from different threads reach the outputs whole and in one
// order.
void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (level >= state.stderrLevel) {
        std::string line = fmt::format("{}: {}\n", LogLevelName(level), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (state.file.is_open()) {
        const std::string line = state.fileTime
                                     ? fmt::format("{:9.2f} {}: {}\n", *state.fileTime, LogLevelName(level), text)
                                     : fmt::format("{}: {}\n", LogLevelName(level), text);
        state.file << line;
        // Flushed per line, so the last lines before a crash have already left the stream's
        // buffer.
        state.file.flush();
        state.fileSize += line.size();
        // If reopening fails the stream stays closed, and later lines skip the file until OpenFile
        // succeeds.
        if (state.fileSize > state.fileLimit) OpenTrimmed(state);
    }
    // Sinks run under the log's lock, which is not recursive: a sink must not call back into Log.
    for (LogSink* sink : state.sinks) sink->Write(level, text);
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

LogLevel Log::StderrLevel() {
    std::lock_guard lock(State().mutex);
    return State().stderrLevel;
}

bool Log::OpenFile(const std::filesystem::path& path, uintmax_t limit) {
    {
        std::lock_guard lock(State().mutex);
        State().filePath = path;
        State().fileLimit = limit;
        // Any file opened earlier is closed by this call, even when the new one fails to open.
        if (OpenTrimmed(State())) return true;
    }
    // Write takes the same mutex, so the block above has to release it first.
    Write(LogLevel::Error, fmt::format("cannot open the log file {}", path.string()));
    return false;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

void Log::SetFileTime(std::optional<double> seconds) {
    std::lock_guard lock(State().mutex);
    State().fileTime = seconds;
}

// The pointer is not owned and must be removed before the sink dies. A sink added twice gets each
// line twice, and one RemoveSink drops both entries.
void Log::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

LogCapture::LogCapture() {
    Log::AddSink(this);
}

// Waits for a Write in progress, since removal needs the log's lock; no line arrives after it.
LogCapture::~LogCapture() {
    Log::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _lines.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

size_t LogCapture::Count(std::string_view text, LogLevel atLeast) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.level >= atLeast && line.text.find(text) != std::string::npos;
    }));
}

size_t LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace platform
