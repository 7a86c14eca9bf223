/*
 * Holds an exclusive flock through an open descriptor: the constructor either ends with the lock
 * or throws, and closing the descriptor gives it up.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFile;
    // Close-on-exec keeps a program started from this process from inheriting the descriptor, and
    // with it the lock.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0)
        throw std::runtime_error(
            fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno)));
    int result;
    do {
        result = ::flock(_fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first because close may change errno, and closed by hand because a constructor
        // that throws gets no destructor call.
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK)
            throw std::runtime_error(
                fmt::format("the data folder {} is in use by another skydash run; wait for it to end or use --data-dir",
                            folder.string()));
        throw std::runtime_error(
            fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace app
