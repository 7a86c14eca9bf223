#pragma once
// The shop previews' snapshot helper, kept for the callers that hand it a rendered preview and a file path: this build
// keeps its previews in render textures and writes no picture files.

#include <string_view>

namespace platform {
class RenderTexture;
}

class Take2DSprite {
public:
    // Saves nothing; the texture is left as it is.
    static void SaveRenderToTex2D(const platform::RenderTexture* texture, std::string_view path);
};
