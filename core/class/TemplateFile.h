#pragma once
// Fills a template file into an output file with TemplateString (build files of the build tooling). The paths are
// the tooling's own, not the player's, so they are used as given.

#include <filesystem>
#include <string>

#include "core/class/TemplateString.h"

namespace Zorbel::Tools::Class {

class TemplateFile {
public:
    // Reads the input as UTF-8 text, applies TemplateString::replace, writes the result to the output file (made or
    // replaced) and returns it. Throws std::runtime_error naming the file when it cannot be read or written.
    static std::string replace(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile,
                               const TemplateString::Replacements& replacement,
                               const TemplateString::Placeholder& templatePredica = {});
};

}  // namespace Zorbel::Tools::Class
