/*
 * Maps pixel formats to their names and tells compressed ones from the rest. Both functions are
 * plain switches over TextureFormat, so a new enumerator has to be considered in each.
 */
#include "platform/render/TextureFormat.h"

namespace platform {

std::string_view TextureFormatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return "Alpha8";
        case TextureFormat::RGB24:
            return "RGB24";
        case TextureFormat::RGBA32:
            return "RGBA32";
        case TextureFormat::ARGB32:
            return "ARGB32";
        case TextureFormat::RGB565:
            return "RGB565";
        case TextureFormat::RGBA4444:
            return "RGBA4444";
        case TextureFormat::ETC_RGB4:
            return "ETC_RGB4";
        case TextureFormat::ETC2_RGBA8:
            return "ETC2_RGBA8";
        case TextureFormat::ASTC_4x4:
            return "ASTC_4x4";
        case TextureFormat::PVRTC_RGB2:
            return "PVRTC_RGB2";
        case TextureFormat::PVRTC_RGBA2:
            return "PVRTC_RGBA2";
        case TextureFormat::PVRTC_RGB4:
            return "PVRTC_RGB4";
        case TextureFormat::PVRTC_RGBA4:
            return "PVRTC_RGBA4";
    }
    // Reached only by a value without a case above, such as an integer cast to the enum. As the
    // switch has no default, compilers can warn about an enumerator left out.
    return "Unknown";
}

bool IsCompressed(TextureFormat format) {
    switch (format) {
        case TextureFormat::ETC_RGB4:
        case TextureFormat::ETC2_RGBA8:
        case TextureFormat::ASTC_4x4:
        case TextureFormat::PVRTC_RGB2:
        case TextureFormat::PVRTC_RGBA2:
        case TextureFormat::PVRTC_RGB4:
        case TextureFormat::PVRTC_RGBA4:
            return true;
        // A format not listed above counts as uncompressed, so a new compressed one must be added
        // there.
        default:
            return false;
    }
}

}  // namespace platform
