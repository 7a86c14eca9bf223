/*
 * Reads and lists files under one root. Each method taking a relative path first passes it through
 * Resolve, so a refused path throws PathError even from the yes-or-no queries. Both read methods
 * share ReadWhole, which differs only in the container it fills.
 */
#include "platform/files/Folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/ConfinePath.h"

namespace platform {
namespace {

template <typename Container>
Container ReadWhole(const std::filesystem::path& path) {
    std::error_code ec;
    // Opening a directory for reading can succeed on Linux, so it is ruled out before the stream
    // is made.
    if (std::filesystem::is_directory(path, ec))
        throw FileError(fmt::format("cannot read {}: it is a directory", path.string()), path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)), path);
    Container data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw FileError(fmt::format("cannot read {}: read failed", path.string()), path);
    return data;
}

}  // namespace

std::filesystem::path Folder::Resolve(const std::filesystem::path& relative) const {
    return ConfinePath(_root, relative);
}

std::string Folder::ReadText(const std::filesystem::path& relative) const {
    return ReadWhole<std::string>(Resolve(relative));
}

std::vector<uint8_t> Folder::ReadBytes(const std::filesystem::path& relative) const {
    return ReadWhole<std::vector<uint8_t>>(Resolve(relative));
}

// Links are followed, so a dangling link gives false although its entry is there. An error from
// the file system also gives false instead of throwing.
bool Folder::Exists(const std::filesystem::path& relative) const {
    std::error_code ec;
    return std::filesystem::exists(Resolve(relative), ec);
}

bool Folder::IsDirectory(const std::filesystem::path& relative) const {
    std::error_code ec;
    return std::filesystem::is_directory(Resolve(relative), ec);
}

std::vector<std::string> Folder::List(const std::filesystem::path& relative) const {
    const std::filesystem::path path = Resolve(relative);
    std::error_code ec;
    std::vector<std::string> names;
    // An error ends the loop and is tested after it, so a partly read listing is never returned.
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) throw FileError(fmt::format("cannot list {}: {}", path.string(), ec.message()), path);
    // Directory order is unspecified; sorting makes it repeatable. The comparison is by character
    // value, so "f10" comes before "f2".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform
