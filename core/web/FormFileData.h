#pragma once
// What a form post reads of a file to upload: its bytes, the file name sent with them and the MIME type. The upload
// record itself (FormFile) belongs to the backend client, a folder above this one, and derives from this, so the
// form post takes either.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Tools::Web {

struct FormFileData {
    FormFileData() = default;
    FormFileData(std::optional<std::vector<uint8_t>> bytes, std::string name, std::optional<std::string> mimeType)
        : Bytes(std::move(bytes)), Name(std::move(name)), MimeType(std::move(mimeType)) {}
    virtual ~FormFileData() = default;

    // Nothing when the file could not be read; the post then sends an empty part.
    std::optional<std::vector<uint8_t>> Bytes;
    std::string Name;
    // Nothing: the part goes out as application/octet-stream.
    std::optional<std::string> MimeType;
};

}  // namespace Orvane::Tools::Web
