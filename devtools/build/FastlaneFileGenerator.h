#pragma once
// Writes the two files of the build automation tool from their templates. The files are Ruby that the build
// machine runs, so every value is checked and escaped for the double-quoted string it lands in, and no secret is
// ever put in: the template reads the store passwords from the build machine's environment.

#include <filesystem>
#include <string>

#include "backend/Application.h"

namespace Orvane::Services::DevTools::FastFile {

class FastlaneFileGenerator {
public:
    FastlaneFileGenerator() = delete;

    // Throws std::runtime_error naming the field that fails its check ("APP_IDENTIFIER ..."), "WORKSPACE is not
    // set" without the environment variable, or the file that cannot be read or written; nothing is written then.
    static void CreateFastFile(const Backend::Application& app, const std::string& matchBranch,
                               const std::filesystem::path& fastFilePath,
                               const std::filesystem::path& templateFilePath);
    static void CreateAppFile(const std::string& appId, const std::string& appleId, const std::string& itcTeamId,
                              const std::string& teamId, const std::filesystem::path& path,
                              const std::filesystem::path& templateFilePath);

    // What CreateFastFile checks before it writes (throws as it does).
    static void CheckFastFile(const Backend::Application& app, const std::string& matchBranch);
    // What CreateAppFile checks before it writes.
    static void CheckAppFile(const std::string& appId, const std::string& appleId, const std::string& itcTeamId,
                             const std::string& teamId);

    // The text as the inside of a Ruby double-quoted string: '\', '"' and '#' escaped. Throws for a control
    // character.
    static std::string RubyString(const std::string& field, const std::string& value);
};

}  // namespace Orvane::Services::DevTools::FastFile
