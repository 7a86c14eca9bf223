/*
 * Chooses the content folder: Locate gathers the environment value, the executable's folder and
 * the working folder, and LocateRoot ranks them without reading process state itself.
 */
#include "platform/files/ContentFolder.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path ContentFolder::LocateRoot(const std::optional<std::string>& environmentValue,
                                                const std::filesystem::path& executableFolder,
                                                const std::filesystem::path& workingFolder) {
    if (environmentValue && !environmentValue->empty()) return *environmentValue;
    std::error_code ec;
    if (!executableFolder.empty() && std::filesystem::is_directory(executableFolder / "content", ec))
        return executableFolder / "content";
    // The last resort is returned without checking that it exists.
    return workingFolder / "content";
}

ContentFolder ContentFolder::Locate() {
    std::optional<std::string> environmentValue;
    if (const char* value = std::getenv("SKYDASH_CONTENT_DIR")) environmentValue = value;
    std::error_code ec;
    // If the link cannot be read the path stays empty, and so does its parent, which makes
    // LocateRoot skip the executable's folder. The next call resets ec, so the test below concerns
    // the working folder alone.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path working = std::filesystem::current_path(ec);
    if (ec) working = ".";
    return ContentFolder(LocateRoot(environmentValue, executable.parent_path(), working));
}

}  // namespace platform
