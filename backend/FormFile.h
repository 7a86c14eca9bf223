#pragma once
// A file to upload with a backend request: its bytes, the name sent with them and a MIME type taken from that name
// when none is given ("image/png" for .png, "text/json" for .json, "text" for .assetbundle, nothing otherwise).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/FormFileData.h"

namespace platform {
class Texture2D;
}

namespace Orvane::Services::Backend {

class FormFile : public Tools::Web::FormFileData {
public:
    // The image encoded as PNG; throws the image encoding's error when it cannot be encoded.
    FormFile(const platform::Texture2D& image, std::string name);
    FormFile(std::vector<uint8_t> bytes, std::string name, std::optional<std::string> mimeType = std::nullopt);
    // The whole file at the path, named by its last "/" segment when no name is given. A file that cannot be read is
    // logged and leaves Bytes empty.
    explicit FormFile(const std::filesystem::path& path, std::optional<std::string> name = std::nullopt);

    // Where the bytes were read from, when they came from a file.
    std::optional<std::string> Path;

    // The type for a file name: by the text after its last '.', or the whole name when it has none.
    static std::optional<std::string> MimeTypeFor(std::string_view name);
};

}  // namespace Orvane::Services::Backend
