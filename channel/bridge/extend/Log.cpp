/*
 * Puts each line together and passes it to the engine logger, which is used at three levels: DEBUG
 * and INFO both go out through Info.
 */
#include "channel/bridge/extend/Log.h"

#include "platform/log/Log.h"

namespace Zq::Extend {

std::string_view Log::LogTypeName(LogType type) {
    switch (type) {
        case LogType::DEBUG:
            return "DEBUG";
        case LogType::INFO:
            return "INFO";
        case LogType::WARNING:
            return "WARNING";
        case LogType::ERROR:
            return "ERROR";
    }
    // Reached only by a value outside the enumerators, such as a cast 7.
    return "DEBUG";
}

void Log::Debug(std::string_view message) {
    platform::Log::Info(std::string(Pre) + std::string(message));
}

// A call with just a tag and a message picks this overload over the template, so Debug("Ads",
// "ready") writes "VURAV: Ads ready" without the "DEBUG/" that Write adds.
void Log::Debug(std::string_view tag, std::string_view message) {
    platform::Log::Info(std::string(Pre) + std::string(tag) + " " + std::string(message));
}

void Log::Write(LogType type, std::string_view tag, const std::string& text) {
    const std::string line = std::string(LogTypeName(type)) + "/" + std::string(Pre) + std::string(tag) + ": " + text;
    switch (type) {
        case LogType::WARNING:
            platform::Log::Warning(line);
            break;
        case LogType::ERROR:
            platform::Log::Error(line);
            break;
        default:
            platform::Log::Info(line);
    }
}

}  // namespace Zq::Extend
