#pragma once
// The app's read-only content: data files, settings assets, templates and scenes.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/Folder.h"

namespace platform {

class ContentFolder : public Folder {
public:
    explicit ContentFolder(std::filesystem::path root) : Folder(std::move(root)) {}

    // The folder named by SKYDASH_CONTENT_DIR, else content/ next to the executable, else ./content.
    static ContentFolder Locate();
    // The rule Locate applies, given what it reads from the process.
    static std::filesystem::path LocateRoot(const std::optional<std::string>& environmentValue,
                                            const std::filesystem::path& executableFolder,
                                            const std::filesystem::path& workingFolder);
};

}  // namespace platform
