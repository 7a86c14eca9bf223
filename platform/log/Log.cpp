#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel stderrLevel = LogLevel::Warning;
    std::ofstream file;
    std::vector<LogSink*> sinks;
};

LogState& State() {
    static LogState state;
    return state;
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
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (level >= state.stderrLevel) {
        std::string line = fmt::format("{}: {}\n", LogLevelName(level), text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (state.file.is_open()) {
        state.file << LogLevelName(level) << ": " << text << '\n';
        state.file.flush();
    }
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

bool Log::OpenFile(const std::filesystem::path& path) {
    {
        std::lock_guard lock(State().mutex);
        State().file.close();
        State().file.open(path, std::ios::out | std::ios::app);
        if (State().file.is_open()) return true;
    }
    Write(LogLevel::Error, fmt::format("cannot open the log file {}", path.string()));
    return false;
}

void Log::CloseFile() {
    std::lock_guard lock(State().mutex);
    State().file.close();
}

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

LogCapture::~LogCapture() {
    Log::RemoveSink(this);
}

void LogCapture::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(_mutex);
    _lines.push_back({level, std::string(text)});
}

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
