#pragma once
// The app's writable data folder (the persistent data path): the key-value store, logs, downloaded media, caches.
// Writes are atomic: a file is written in full to a temporary name beside it, then renamed over the old one, so a
// crash leaves either the old content or the new, never a part.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/Folder.h"

namespace platform {

class DataFolder : public Folder {
public:
    explicit DataFolder(std::filesystem::path root) : Folder(std::move(root)) {}
    DataFolder(const DataFolder&) = default;
    DataFolder& operator=(const DataFolder&) = default;
    ~DataFolder() override;

    // The run's data folder, for code that writes downloads into it; the run sets it. Throws std::logic_error while
    // none is set.
    static DataFolder& Current();
    static bool HasCurrent();
    static void SetCurrent(DataFolder* folder);

    // $XDG_DATA_HOME/skydash, else ~/.local/share/skydash; the app's --data-dir replaces it.
    static std::filesystem::path DefaultRoot();
    // The rule DefaultRoot applies, given the two variables (an unset one as nullopt). Throws FileError when neither
    // gives a folder.
    static std::filesystem::path DefaultRoot(const std::optional<std::string>& xdgDataHome,
                                             const std::optional<std::string>& home);

    // Creates the folder when missing and proves that a file can be made in it. Throws FileError naming the folder;
    // the app calls it at start so that an unwritable folder is reported before anything is lost.
    void CheckWritable() const;

    // The folder of the file must exist (see CreateDirectories). A symbolic link standing at the file's place is
    // replaced by the file, not written through. Throw FileError.
    void WriteText(const std::filesystem::path& relative, std::string_view text);
    void WriteBytes(const std::filesystem::path& relative, std::span<const uint8_t> bytes);
    // Removes a file, or a directory with everything in it; false when there was nothing. A symbolic link is removed,
    // not what it points to. The folder itself cannot be removed this way.
    bool Remove(const std::filesystem::path& relative);
    void CreateDirectories(const std::filesystem::path& relative);
};

}  // namespace platform
