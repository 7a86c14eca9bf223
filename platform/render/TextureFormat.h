#pragma once
// The pixel formats a texture can be declared with. The CPU model always keeps RGBA8 pixels; the format is state the
// game reads (code that takes a different path for the phone's compressed formats looks at its name).

#include <string_view>

namespace platform {

enum class TextureFormat {
    Alpha8,
    RGB24,
    RGBA32,
    ARGB32,
    RGB565,
    RGBA4444,
    ETC_RGB4,
    ETC2_RGBA8,
    ASTC_4x4,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
};

// The engine's name of the format: "RGBA32", "PVRTC_RGBA4", ...
std::string_view TextureFormatName(TextureFormat format);
// Block-compressed formats (ETC, ASTC, PVRTC), which a phone's GPU reads but the CPU cannot write pixel by pixel.
bool IsCompressed(TextureFormat format);

}  // namespace platform
