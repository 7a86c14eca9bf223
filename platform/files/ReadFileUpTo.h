#pragma once
// Reading a file named by outside input (a command-line option) whole, with a bound: a file larger than the bound, or
// one that never ends (a device such as /dev/zero, a pipe), is refused once the bound is passed, before more than
// that is held in memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The file's bytes; throws FileError naming the path when it cannot be read or holds more than maxBytes.
std::string ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes);

}  // namespace platform
