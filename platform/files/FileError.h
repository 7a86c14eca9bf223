#pragma once
// The errors of the content and data folders. Every message names the path it is about.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A file or folder cannot be read, written, listed or removed.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), _path(std::move(path)) {}
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Which confinement rule refused a path.
enum class PathRule {
    Absolute,       // the path is absolute
    LeavesRoot,     // a ".." segment climbs above the folder
    SymlinkEscape,  // a symbolic link on the way points outside the folder
};

// A path from outside input that would leave its folder.
class PathError : public FileError {
public:
    PathError(const std::string& message, std::filesystem::path path, PathRule rule)
        : FileError(message, std::move(path)), _rule(rule) {}
    PathRule Rule() const { return _rule; }

private:
    PathRule _rule;
};

}  // namespace platform
