#pragma once
// Keeps a data folder to one run at a time: two runs on one store would both write it and the last commit would
// win. The lock is an exclusive flock on <folder>/skydash.lock, held while the object lives and released by the
// system when the process ends, however it ends, so a crashed run leaves nothing to clean up.

#include <filesystem>
#include <stdexcept>

namespace app {

class DataFolderLock {
public:
    static constexpr const char* kFile = "skydash.lock";

    // The folder must exist. Throws std::runtime_error naming the folder when another process holds it, or when
    // the lock file cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace app
