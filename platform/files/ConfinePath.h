#pragma once
// Resolves a path from outside input (a data file's name, a download's name, a console argument) against a folder so
// that it can only ever name something inside that folder.

#include <filesystem>

#include "platform/files/FileError.h"

namespace platform {

// The path `relative` names under `root`: lexically normalised ("a/./b/../c" -> root/"a/c"), with the symbolic links
// on the way left in place (removing a link removes the link). An empty path names the root itself.
// Throws PathError when the path is absolute, when ".." climbs above the root, or when a symbolic link on the way
// (the last segment included, dangling or not) leads outside the root.
std::filesystem::path ConfinePath(const std::filesystem::path& root, const std::filesystem::path& relative);

}  // namespace platform
