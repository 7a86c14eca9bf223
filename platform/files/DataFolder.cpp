/*
 * Writes, removes and creates entries in the data folder, after Resolve has confined each relative
 * path. Both write methods go through WriteAtomically, which fills a temporary file beside the
 * target and renames it into place. The file also picks the default folder from the environment
 * and holds the process-wide current folder as a plain pointer, without a lock.
 */
#include "platform/files/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

// Shared by temporary files and write probes. Together with the process id it keeps names apart
// between threads and between running processes.
std::atomic<unsigned> g_tempCounter{0};
// Not owned; the folder's destructor clears it when it still points there.
DataFolder* g_current = nullptr;

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes everything or throws; the descriptor is the caller's.
void WriteAll(int fd, const char* data, size_t size, const std::filesystem::path& path) {
    // A single write may take only part of the data: if 4 of 10 bytes go out, data moves on by 4
    // and 6 remain. A call interrupted by a signal wrote nothing and is repeated.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw FileError(fmt::format("cannot write {}: {}", path.string(), ErrnoText()), path);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// The order is write, fsync, close, rename, then fsync of the folder. Up to the rename the old
// target is untouched, so any failure only has to drop the temporary file.
void WriteAtomically(const std::filesystem::path& target, const char* data, size_t size) {
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec))
        throw FileError(fmt::format("cannot write {}: it is a directory", target.string()), target);
    const std::filesystem::path folder = target.parent_path();
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // Process 812 writing "a.json" at count 3 uses ".a.json.tmp-812-3". O_EXCL makes the open fail
    // if that name already exists.
    std::filesystem::path temp =
        folder / fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), g_tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError(fmt::format("cannot write {}: {}", target.string(), ErrnoText()), target);
    try {
        WriteAll(fd, data, size, target);
        // The data must be on disk before the rename makes it the file, or a power cut could leave it empty.
        if (::fsync(fd) != 0) throw FileError(fmt::format("cannot write {}: {}", target.string(), ErrnoText()), target);
        if (::close(fd) != 0) {
            // The descriptor must not be closed again in the handler after a failed close, since
            // its number may already belong to another open file.
            fd = -1;
            throw FileError(fmt::format("cannot write {}: {}", target.string(), ErrnoText()), target);
        }
        fd = -1;
        if (::rename(temp.c_str(), target.c_str()) != 0)
            throw FileError(fmt::format("cannot write {}: {}", target.string(), ErrnoText()), target);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // Makes the rename itself durable; a failure here leaves a complete file either way.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
}

}  // namespace

// An empty variable counts as unset in both tests, so an empty XDG_DATA_HOME falls through to
// HOME.
std::filesystem::path DataFolder::DefaultRoot(const std::optional<std::string>& xdgDataHome,
                                              const std::optional<std::string>& home) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
    if (xdgDataHome && !xdgDataHome->empty() && std::filesystem::path(*xdgDataHome).is_absolute())
        return std::filesystem::path(*xdgDataHome) / "skydash";
    if (home && !home->empty()) return std::filesystem::path(*home) / ".local" / "share" / "skydash";
    throw FileError("cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)", {});
}

std::filesystem::path DataFolder::DefaultRoot() {
    auto read = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // The null check comes first because a std::string cannot be built from a null pointer.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    return DefaultRoot(read("XDG_DATA_HOME"), read("HOME"));
}

void DataFolder::CheckWritable() const {
    const std::filesystem::path& root = Root();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec || !std::filesystem::is_directory(root))
        throw FileError(fmt::format("the data folder {} cannot be created: {}", root.string(),
                                    ec ? ec.message() : "not a directory"),
                        root);
    // Creating a real file tests what permission bits alone cannot show, such as a read-only
    // mount. The probe is removed straight away.
    const std::filesystem::path probe = root / fmt::format(".write-check-{}-{}", ::getpid(), g_tempCounter++);
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileError(fmt::format("the data folder {} is not writable: {}", root.string(), ErrnoText()), root);
    ::close(fd);
    ::unlink(probe.c_str());
}

void DataFolder::WriteText(const std::filesystem::path& relative, std::string_view text) {
    WriteAtomically(Resolve(relative), text.data(), text.size());
}

void DataFolder::WriteBytes(const std::filesystem::path& relative, std::span<const uint8_t> bytes) {
    WriteAtomically(Resolve(relative), reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool DataFolder::Remove(const std::filesystem::path& relative) {
    const std::filesystem::path path = Resolve(relative);
    // Resolve returns the root unchanged for an empty path and for one that folds to nothing, such
    // as "a/..", so this comparison catches both before remove_all would empty the folder.
    if (path == Root())
        throw FileError(fmt::format("refused to remove the data folder {} itself", path.string()), path);
    std::error_code ec;
    const auto removed = std::filesystem::remove_all(path, ec);
    // Tested before the count is used, because remove_all reports failure with the largest value
    // of its type, which would read as "removed".
    if (ec) throw FileError(fmt::format("cannot remove {}: {}", path.string(), ec.message()), path);
    return removed > 0;
}

void DataFolder::CreateDirectories(const std::filesystem::path& relative) {
    const std::filesystem::path path = Resolve(relative);
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path))
        throw FileError(
            fmt::format("cannot create the folder {}: {}", path.string(), ec ? ec.message() : "a file is in the way"),
            path);
}

DataFolder::~DataFolder() {
    // Destroying a folder that is not current, such as a copy, leaves the current one set.
    if (g_current == this) g_current = nullptr;
}

DataFolder& DataFolder::Current() {
    if (!g_current) throw std::logic_error("no data folder is set (DataFolder::SetCurrent)");
    return *g_current;
}

bool DataFolder::HasCurrent() {
    return g_current != nullptr;
}

// The caller keeps ownership; nullptr unsets the folder, after which Current throws.
void DataFolder::SetCurrent(DataFolder* folder) {
    g_current = folder;
}

}  // namespace platform
