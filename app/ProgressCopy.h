#pragma once
// The data folder of a run that must leave the saved progress as it was (a try from another stage): a folder inside
// the real one holding a copy of its store, which the run plays on and which is removed when the run is over. Made
// while the real folder is locked, so that no other run writes the store as it is copied.

#include <filesystem>

namespace app {

class ProgressCopy {
public:
    static constexpr const char* kFolder = "progress-copy";

    // Copies <data>/store.db with its write-ahead log (which may hold the last commits) into a fresh folder; a copy
    // a killed run left behind is replaced. Throws std::runtime_error naming the file that cannot be copied.
    explicit ProgressCopy(const std::filesystem::path& data);
    ~ProgressCopy();
    ProgressCopy(const ProgressCopy&) = delete;
    ProgressCopy& operator=(const ProgressCopy&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace app
