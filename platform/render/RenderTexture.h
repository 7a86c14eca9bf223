#pragma once
// A texture that cameras and blits draw into: size, depth buffer bits, colour format and colour space as state, and
// RGBA8 pixels made on first use (a camera's clear and a blit write them, Texture2D::ReadPixels reads them back).
// The active render texture (the target ReadPixels reads, and the one a blit leaves active) and the pool of
// temporary ones belong to the current GraphicsDevice; the statics here are the engine's way of reaching them.

#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"

namespace platform {

enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, DefaultHDR, RFloat, R8, Depth };
enum class RenderTextureReadWrite { Default, Linear, sRGB };

class RenderTexture : public Texture {
public:
    // Throws std::invalid_argument when the size is out of bounds.
    RenderTexture(int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);

    int DepthBits() const { return _depthBits; }
    void SetDepthBits(int bits) { _depthBits = bits; }
    RenderTextureFormat Format() const { return _format; }
    RenderTextureReadWrite ReadWrite() const { return _readWrite; }

    // Whether its GPU memory exists: made by Create or by the first draw, freed (with the pixels) by Release.
    bool IsCreated() const { return _created; }
    bool Create();
    void Release();

    // Fills it with one colour, as a camera's solid-colour clear does; counts as a draw.
    void Clear(const Color& color);
    // Clears, blits and camera renders into it so far.
    int64_t DrawCount() const { return _drawCount; }
    void NoteDraw();

    // Handed out by a RenderTexturePool.
    bool IsTemporary() const { return _temporary; }

    static std::shared_ptr<RenderTexture> Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);
    // The current device's pool (RenderTexturePool::Get / Release).
    static std::shared_ptr<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0, RenderTextureFormat format = RenderTextureFormat::Default,
        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    friend class RenderTexturePool;

    int _depthBits;
    RenderTextureFormat _format;
    RenderTextureReadWrite _readWrite;
    bool _created = false;
    bool _temporary = false;
    int64_t _drawCount = 0;
};

}  // namespace platform
