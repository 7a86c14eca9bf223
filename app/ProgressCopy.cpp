/*
 * Empties and remakes the copy's folder, then fills it from the store's files; the destructor
 * deletes it.
 */
#include "app/ProgressCopy.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "platform/runtime/Runtime.h"

namespace app {

ProgressCopy::ProgressCopy(const std::filesystem::path& data) : _path(data / kFolder) {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
    // create_directory returns false without an error when the folder already exists, hence the
    // second message.
    if (ec || !std::filesystem::create_directory(_path, ec) || ec)
        throw std::runtime_error(
            fmt::format("cannot make the folder {}: {}", _path.string(), ec ? ec.message() : "it is in the way"));
    const std::string store = platform::Runtime::kStoreFile;
    for (const std::string& name : {store, store + "-wal"}) {
        const std::filesystem::path from = data / name;
        // A missing file is skipped: a new data folder has no store yet, and the log may be
        // absent.
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::copy_file(from, _path / name, ec);
        if (ec) throw std::runtime_error(fmt::format("cannot copy {}: {}", from.string(), ec.message()));
    }
}

ProgressCopy::~ProgressCopy() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace app
