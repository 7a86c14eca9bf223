/*
 * Reads a file in chunks and stops with an error as soon as the bound is passed, without asking
 * for the file's size beforehand.
 */
#include "platform/files/ReadFileUpTo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "platform/files/FileError.h"

namespace platform {

std::string ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw FileError(fmt::format("cannot read {}: it is a directory", path.string()), path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)), path);
    std::string data;
    char chunk[64 * 1024];
    while (in) {
        // One byte past the bound tells a file at the bound from a larger one.
        const size_t want = std::min(sizeof chunk, maxBytes + 1 - data.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        // The last read usually comes up short and sets the stream's fail state, yet its bytes
        // still count, so they are appended before the loop tests the stream.
        data.append(chunk, static_cast<size_t>(in.gcount()));
        if (data.size() > maxBytes) {
            throw FileError(fmt::format("cannot read {}: it is larger than {} bytes", path.string(), maxBytes), path);
        }
    }
    if (in.bad()) throw FileError(fmt::format("cannot read {}: read failed", path.string()), path);
    return data;
}

}  // namespace platform
