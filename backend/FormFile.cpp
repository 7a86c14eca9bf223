/*
 * Builds an upload from an image, from bytes in memory or from a file on disk. The image
 * constructor delegates to the one taking bytes, so both pick the MIME type alike. The path
 * constructor reads the file at once and catches a failed read, so the object still exists with
 * its name and type.
 */
#include "backend/FormFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/extensions/ImageExtensions.h"
#include "core/log/ZorbelLog.h"

namespace Orvane::Services::Backend {

using Services::UI::Console::ZorbelLog;

namespace {

// "a/b/icon.png" gives "icon.png"; a path ending in '/' gives an empty name.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read the file " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set the bad bit, so this catches only a real read
    // error.
    if (file.bad()) throw std::runtime_error("Cannot read the file " + path);
    return bytes;
}

}  // namespace

FormFile::FormFile(const platform::Texture2D& image, std::string name)
    : FormFile(Tools::Extensions::ImageExtensions::GetBytes(image), std::move(name)) {}

FormFile::FormFile(std::vector<uint8_t> bytes, std::string name, std::optional<std::string> mimeType)
    : FormFileData(std::move(bytes), std::move(name), std::move(mimeType)) {
    // Reads the member Name because the parameter has been moved from by now.
    if (!MimeType) MimeType = MimeTypeFor(Name);
}

FormFile::FormFile(const std::filesystem::path& path, std::optional<std::string> name) : Path(path.string()) {
    Name = name ? std::move(*name) : LastSegment(*Path);
    MimeType = MimeTypeFor(Name);
    try {
        Bytes = ReadWhole(*Path);
    } catch (const std::exception& e) {
        ZorbelLog::LogError(e);
    }
}

// The comparison is case-sensitive: "a.png" has a type, "a.PNG" has none.
std::optional<std::string> FormFile::MimeTypeFor(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? name : name.substr(dot + 1);
    if (extension == "png") return "image/png";
    if (extension == "json") return "text/json";
    if (extension == "assetbundle") return "text";
    return std::nullopt;
}

}  // namespace Orvane::Services::Backend
