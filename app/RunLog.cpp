/*
 * Ties the platform log's file to a RunLog's lifetime, with file time starting at zero and, once
 * Follow is called, set from the host's unscaled time in each frame's input phase.
 */
#include "app/RunLog.h"

#include <date/date.h>

#include <chrono>

#include "platform/log/Log.h"

namespace app {

RunLog::RunLog(const std::filesystem::path& file, uint64_t seed, const std::string& options) {
    platform::Log::OpenFile(file);
    platform::Log::SetFileTime(0.0);
    // Floored to whole seconds because %T would otherwise print the clock's fractional digits.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    platform::Log::Infof("run: {}, seed {}, options: {}", date::format("%FT%TZ", now), seed, options);
}

RunLog::~RunLog() {
    platform::Log::SetFileTime(std::nullopt);
    platform::Log::CloseFile();
}

void RunLog::Follow(platform::Host& host) {
    host.AddHook(
        platform::FramePhase::Input, [&host] { platform::Log::SetFileTime(host.UnscaledTime()); }, "log time");
}

}  // namespace app
