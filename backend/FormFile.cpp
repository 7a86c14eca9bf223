#include "backend/FormFile.h"

namespace Orvane::Services::Backend {

FormFile::FormFile(std::vector<uint8_t> bytes, std::string name, std::optional<std::string> mimeType)
    : FormFileData(std::move(bytes), std::move(name), std::move(mimeType)) {
    if (!MimeType) MimeType = MimeTypeFor(Name);
}

std::optional<std::string> FormFile::MimeTypeFor(std::string_view name) {
    const size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? name : name.substr(dot + 1);
    if (extension == "png") return "image/png";
    if (extension == "json") return "text/json";
    if (extension == "assetbundle") return "text";
    return std::nullopt;
}

}  // namespace Orvane::Services::Backend
