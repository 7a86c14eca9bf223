#pragma once
// The publisher code's logging facade: every line carries a source tag; warnings and errors always reach the
// logger, plain lines only when their tag is switched on in the "Console/ConsoleTagEnablerObject" settings asset.
//
// Overloads follow the publisher code's rules: Log(LogSource, text, objs...) is tagged; a text first argument
// followed by at least one more is a custom text tag; anything else is untagged and logs under "zorbel". The
// untagged LogWarning and LogError log at plain level, like Log.

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log/ConsoleTagEnablerObject.h"
#include "core/log/LogSource.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::UI::Console {

class ZorbelLog {
public:
    using LogSource = Console::LogSource;
    enum class LogType { Log = 0, Warning = 1, Error = 2 };

    template <typename First, typename... Rest>
    static void Log(const First& first, const Rest&... rest) {
        Route(LogType::Log, LogType::Log, first, rest...);
    }
    template <typename First, typename... Rest>
    static void LogWarning(const First& first, const Rest&... rest) {
        Route(LogType::Warning, LogType::Log, first, rest...);
    }
    template <typename First, typename... Rest>
    static void LogError(const First& first, const Rest&... rest) {
        Route(LogType::Error, LogType::Log, first, rest...);
    }
    // The exception form logs the exception's message at plain level under "zorbel".
    static void LogError(const std::exception& exception);

    // The common path: composes "text obj1 obj2 ..." and hands it to the logger with its tag text.
    static void SubLog(std::string_view customTag, LogSource source, LogType type, std::string_view message);

    static bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag);

    // The tag asset, loaded on first use; can be replaced (tests, the developer console).
    static ConsoleTagEnablerObject& consoleTagEnablerObject();
    static void SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> asset);
    static void CreateTagSettingsAsset();

    // The text form of one logged object.
    static std::string TextOf(std::string_view text) { return std::string(text); }
    static std::string TextOf(const std::string& text) { return text; }
    static std::string TextOf(const char* text) { return text ? text : ""; }
    static std::string TextOf(bool value) { return value ? "True" : "False"; }
    static std::string TextOf(LogSource source) { return std::string(LogSourceName(source)); }
    static std::string TextOf(const std::exception& e) { return e.what(); }
    static std::string TextOf(const Orvane::Libs::JSON::JSONNode& node) { return node.ToString(); }
    template <typename T>
    static std::string TextOf(const std::shared_ptr<T>& node) {
        if (!node) return "";
        return TextOf(*node);
    }
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    static std::string TextOf(T value) {
        return fmt::format("{}", value);
    }

private:
    template <typename... Objs>
    static std::string Compose(const Objs&... objs) {
        std::string message;
        bool first = true;
        ((message += (first ? "" : " "), message += TextOf(objs), first = false), ...);
        return message;
    }

    template <typename T>
    static constexpr bool IsText = std::is_convertible_v<const T&, std::string_view>;

    template <typename First, typename... Rest>
    static void Route(LogType taggedType, LogType untaggedType, const First& first, const Rest&... rest) {
        if constexpr (std::is_same_v<First, LogSource>) {
            SubLog("", first, taggedType, Compose(rest...));
        } else if constexpr (IsText<First> && sizeof...(Rest) >= 1) {
            SubLog(std::string_view(first), LogSource::Zorbel, taggedType, Compose(rest...));
        } else {
            SubLog("", LogSource::Zorbel, untaggedType, Compose(first, rest...));
        }
    }
};

}  // namespace Orvane::Services::UI::Console
