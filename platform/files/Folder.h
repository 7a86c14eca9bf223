#pragma once
// A folder of files that is read through paths relative to it: the base of the content and data folders. Every
// relative path goes through ConfinePath, so outside input cannot reach past the folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FileError.h"

namespace platform {

class Folder {
public:
    explicit Folder(std::filesystem::path root) : _root(std::move(root)) {}
    virtual ~Folder() = default;

    const std::filesystem::path& Root() const { return _root; }
    // The confined path of `relative` (see ConfinePath); throws PathError.
    std::filesystem::path Resolve(const std::filesystem::path& relative) const;

    // Throw FileError when the file is missing or unreadable.
    std::string ReadText(const std::filesystem::path& relative) const;
    std::vector<uint8_t> ReadBytes(const std::filesystem::path& relative) const;

    bool Exists(const std::filesystem::path& relative) const;
    bool IsDirectory(const std::filesystem::path& relative) const;
    // The names of the entries of a directory, sorted; throws FileError when it is not one.
    std::vector<std::string> List(const std::filesystem::path& relative = {}) const;

private:
    std::filesystem::path _root;
};

}  // namespace platform
