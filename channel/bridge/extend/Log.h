#pragma once
// The channel SDK's formatted log lines, all with the prefix "VURAV: ", written as plain engine lines. Formats use
// positional fields ("{0} of {1}"). Nothing in the game calls it; the managers log through CoreManager::Log.

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Zq::Extend {

class Log {
public:
    static constexpr std::string_view Pre = "VURAV: ";
    enum class LogType { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    static void Debug(std::string_view message);
    static void Debug(std::string_view tag, std::string_view message);
    template <class... Args>
    static void Debug(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::DEBUG, tag, Fill(format, args...));
    }
    template <class... Args>
    static void Info(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::INFO, tag, Fill(format, args...));
    }
    template <class... Args>
    static void Warning(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::WARNING, tag, Fill(format, args...));
    }
    template <class... Args>
    static void Error(std::string_view tag, std::string_view format, const Args&... args) {
        Write(LogType::ERROR, tag, Fill(format, args...));
    }

    static std::string_view LogTypeName(LogType type);

private:
    // A format that does not fit its arguments is written as it stands rather than lost.
    template <class... Args>
    static std::string Fill(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::format(fmt::runtime(format), args...);
            } catch (const fmt::format_error&) {
                return std::string(format);
            }
        }
    }
    // "<type>/VURAV: <tag>: <text>" at the type's level.
    static void Write(LogType type, std::string_view tag, const std::string& text);
};

}  // namespace Zq::Extend
