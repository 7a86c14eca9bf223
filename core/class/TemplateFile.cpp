/*
 * Reads the whole input and makes the replacements in memory before the output is opened, so a
 * failed read or an exception from TemplateString::replace leaves an existing output file as it
 * was.
 */
#include "core/class/TemplateFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Zorbel::Tools::Class {

std::string TemplateFile::replace(const std::filesystem::path& inputFile, const std::filesystem::path& outputFile,
                                  const TemplateString::Replacements& replacement,
                                  const TemplateString::Placeholder& templatePredica) {
    // Binary mode here and on the output keeps line ends as the template has them.
    std::ifstream in(inputFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + inputFile.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + inputFile.string());
    // A byte-order mark is not part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::string result = TemplateString::replace(text, replacement, templatePredica);
    std::ofstream out(outputFile, std::ios::binary | std::ios::trunc);
    out << result;
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // check below, as is a failed open.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + outputFile.string());
    return result;
}

}  // namespace Zorbel::Tools::Class
