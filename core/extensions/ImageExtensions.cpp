/*
 * Loads, encodes, resizes, tints and extracts textures and sprites. Resizing works on the CPU in
 * two passes, rows and then columns, over colours weighted by their alpha. Textures that cannot be
 * read directly are drawn into a temporary render target and read back from there, with a scope
 * object restoring the previous target. Some methods return the texture they were given and others
 * a new one, so callers must not assume that the result is theirs alone.
 */
#include "core/extensions/ImageExtensions.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/math/Rect.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureFormat.h"

namespace Orvane::Tools::Extensions {

namespace {

using platform::Color;

// Colours with premultiplied alpha, so that averaging next to transparent pixels does not darken the edges.
struct Premultiplied {
    // Averaging opaque red with a clear pixel gives r = 0.5 and a = 0.5, which divides back to
    // full red at half alpha; averaging plain colours would give a dark red.
    float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied& operator+=(Premultiplied& sum, const Premultiplied& add) {
    sum.r += add.r;
    sum.g += add.g;
    sum.b += add.b;
    sum.a += add.a;
    return sum;
}

Premultiplied Scaled(const Premultiplied& colour, float weight) {
    return {colour.r * weight, colour.g * weight, colour.b * weight, colour.a * weight};
}

// One axis of a separable resample: `count` lines of `from` samples each, `stride` apart between samples of a line
// and `lineStride` apart between lines, into `to` samples per line laid out the same way in `out`.
void ResampleAxis(const std::vector<Premultiplied>& in, std::vector<Premultiplied>& out, int from, int to, int count,
                  int inStride, int inLineStride, int outStride, int outLineStride) {
    // Source samples per target sample: above 1 when shrinking, below 1 when growing.
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int line = 0; line < count; ++line) {
        const Premultiplied* source = in.data() + static_cast<size_t>(line) * static_cast<size_t>(inLineStride);
        Premultiplied* target = out.data() + static_cast<size_t>(line) * static_cast<size_t>(outLineStride);
        // The stride lets the same code walk along a row (stride 1) or down a column (stride of
        // one row's width).
        auto at = [&](int i) -> const Premultiplied& { return source[static_cast<size_t>(i) * inStride]; };
        for (int i = 0; i < to; ++i) {
            Premultiplied value;
            if (to < from) {
                // Shrinking: the average of the source span this sample covers, partial pixels weighted.
                const float begin = static_cast<float>(i) * scale;
                const float end = begin + scale;
                // Going from 5 samples to 2, the scale is 2.5 and the first target covers 0 to
                // 2.5: samples 0 and 1 weigh 1 each and sample 2 weighs 0.5. Divided by the scale
                // these are 0.4, 0.4 and 0.2, which add up to 1. The bound on s keeps rounding in
                // the span's end from reading past the line.
                for (int s = static_cast<int>(begin); s < from && static_cast<float>(s) < end; ++s) {
                    const float weight =
                        std::min(end, static_cast<float>(s + 1)) - std::max(begin, static_cast<float>(s));
                    if (weight > 0) value += Scaled(at(s), weight / scale);
                }
            } else {
                // Growing (or the same size): linear between the two nearest source centres.
                const float position =
                    std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.0f, static_cast<float>(from - 1));
                // Going from 2 samples to 4, the positions are 0, 0.25, 0.75 and 1, the outer two
                // clamped to the edge samples. At equal sizes the position is i itself, so the
                // pass copies.
                const int left = static_cast<int>(position);
                const int right = std::min(left + 1, from - 1);
                const float t = position - static_cast<float>(left);
                value = Scaled(at(left), 1 - t);
                value += Scaled(at(right), t);
            }
            target[static_cast<size_t>(i) * outStride] = value;
        }
    }
}

std::vector<Color> Resample(const std::vector<Color>& pixels, int width, int height, int newWidth, int newHeight) {
    std::vector<Premultiplied> source(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color& c = pixels[i];
        source[i] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    }
    // Holds the result of the first pass: already the new width, still the old height.
    std::vector<Premultiplied> rows(static_cast<size_t>(newWidth) * static_cast<size_t>(height));
    ResampleAxis(source, rows, width, newWidth, height, 1, width, 1, newWidth);
    std::vector<Premultiplied> done(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    ResampleAxis(rows, done, height, newHeight, newWidth, newWidth, 1, newWidth, 1);
    std::vector<Color> result(done.size());
    for (size_t i = 0; i < done.size(); ++i) {
        const Premultiplied& p = done[i];
        // Dividing by alpha undoes the weighting; the test prevents a division by zero for fully
        // transparent pixels, whose colour is lost and becomes clear.
        result[i] = p.a > 0 ? Color(p.r / p.a, p.g / p.a, p.b / p.a, p.a) : Color::Clear();
    }
    return result;
}

// Puts the active render target back and releases a temporary one however the read-back ends.
class RenderTargetScope {
public:
    // The current target is remembered on construction, so the scope must exist before the code
    // changes the active target.
    RenderTargetScope() : _previous(platform::RenderTexture::Active()) {}
    ~RenderTargetScope() {
        // The old target goes back first, so that the temporary is no longer active when it is
        // released.
        platform::RenderTexture::SetActive(_previous);
        if (_temporary) platform::RenderTexture::ReleaseTemporary(_temporary);
    }
    // A copy would release the same temporary a second time.
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

    // Only hands the texture over; the actual release happens in the destructor.
    void Release(std::shared_ptr<platform::RenderTexture> temporary) { _temporary = std::move(temporary); }

private:
    std::shared_ptr<platform::RenderTexture> _previous;
    std::shared_ptr<platform::RenderTexture> _temporary;
};

// Draws the whole texture into a temporary target of the same size, then copies just the given
// area into a new texture. The area is in pixels of the full texture, and its size, cut to whole
// numbers, is the size of the result.
std::shared_ptr<platform::Texture2D> ReadBack(const platform::Texture2D& texture, const platform::Rect& area) {
    RenderTargetScope scope;
    std::shared_ptr<platform::RenderTexture> temporary = platform::RenderTexture::GetTemporary(
        texture.Width(), texture.Height(), 0, platform::RenderTextureFormat::Default,
        platform::RenderTextureReadWrite::Linear);
    // Handed over before the drawing starts, so that an exception from any later step still
    // releases it.
    scope.Release(temporary);
    platform::Graphics::Blit(texture, temporary);
    // ReadPixels reads from the active target, so this must come before it.
    platform::RenderTexture::SetActive(temporary);
    auto result = std::make_shared<platform::Texture2D>(static_cast<int>(area.width), static_cast<int>(area.height));
    result->ReadPixels(area, 0, 0);
    result->Apply();
    return result;
}

}  // namespace

std::vector<uint8_t> ImageExtensions::GetBytes(const platform::Texture2D& texture) {
    std::vector<uint8_t> png = texture.EncodeToPNG();
    // An empty encoding is turned into an exception, so a caller that gets a result always has
    // bytes in it.
    if (png.empty()) throw std::runtime_error(std::string(kEncodingProblem));
    return png;
}

std::shared_ptr<platform::Texture2D> ImageExtensions::LoadTexture(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    auto texture = std::make_shared<platform::Texture2D>(2, 2);
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<platform::Texture2D> ImageExtensions::Rescale(const std::shared_ptr<platform::Texture2D>& texture,
                                                              int width, int height, RESCALE_MODE fit) {
    if (!texture) return nullptr;
    const int oldWidth = texture->Width();
    const int oldHeight = texture->Height();
    const float factor = RescaleFactor(static_cast<float>(oldWidth), static_cast<float>(oldHeight),
                                       static_cast<float>(width), static_cast<float>(height), fit);
    // Fractions are cut off, not rounded: 100 x 50 at a factor of 0.33 becomes 33 x 16.
    const double newWidth = std::trunc(static_cast<double>(oldWidth) * factor);
    const double newHeight = std::trunc(static_cast<double>(oldHeight) * factor);
    // The negated form also refuses NaN, for which each comparison is false. A side that shrinks
    // below one pixel is refused as well.
    if (!(newWidth >= 1 && newHeight >= 1) ||
        !platform::Texture::IsValidSize(static_cast<int64_t>(newWidth), static_cast<int64_t>(newHeight))) {
        platform::Log::Warningf("Rescale: '{}' ({}x{}) cannot become {}x{}; left as it was", texture->Name(), oldWidth,
                                oldHeight, newWidth, newHeight);
        // The caller gets its unchanged texture, not null, so only the size shows that nothing was
        // done.
        return texture;
    }
    // The pixels must be copied out before Reinitialize gives the texture its new size; Resample
    // still needs them with the old width and height.
    const std::vector<Color> pixels = texture->GetPixels();
    const int w = static_cast<int>(newWidth);
    const int h = static_cast<int>(newHeight);
    // The texture is changed in place, so each holder of the same pointer sees the new size.
    texture->Reinitialize(w, h);
    texture->SetPixels(Resample(pixels, oldWidth, oldHeight, w, h));
    texture->Apply();
    return texture;
}

std::shared_ptr<platform::Sprite> ImageExtensions::Rescale(const std::shared_ptr<platform::Sprite>& sprite, int width,
                                                           int height, RESCALE_MODE fit) {
    if (!sprite) return nullptr;
    // This resizes the sprite's own texture, which also affects other sprites that share it.
    std::shared_ptr<platform::Texture2D> texture = Rescale(sprite->GetTexture(), width, height, fit);
    return platform::Sprite::Create(texture,
                                    platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), PIVOT);
}

std::shared_ptr<platform::Texture2D> ImageExtensions::GetSpecificTexture(
    const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) return nullptr;
    const std::shared_ptr<platform::Texture2D>& texture = sprite->GetTexture();
    const platform::Rect& rect = sprite->GetRect();
    // Here the result is the sprite's own texture, not a copy, so writing to it would change the
    // sprite's source.
    if (rect.width == static_cast<float>(texture->Width())) return texture;
    // The phone's PVRTC textures cannot be read pixel by pixel; the GPU decompresses them. The result texture is
    // made only on the path that fills it.
    if (platform::TextureFormatName(texture->Format()).find("PVRTC") != std::string_view::npos) {
        try {
            return DecompressTexture2D(sprite);
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
            return nullptr;
        }
    }
    try {
        auto result =
            std::make_shared<platform::Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height));
        const platform::Rect& area = sprite->TextureRect();
        result->SetPixels(texture->GetPixels(static_cast<int>(area.x), static_cast<int>(area.y),
                                             static_cast<int>(area.width), static_cast<int>(area.height)));
        result->Apply();
        return result;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<platform::Texture2D> ImageExtensions::DecompressTexture2D(
    const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) return nullptr;
    return ReadBack(*sprite->GetTexture(), sprite->GetRect());
}

std::shared_ptr<platform::Texture2D> ImageExtensions::DecompressFullTexture2D(
    const std::shared_ptr<platform::Sprite>& sprite) {
    if (!sprite) return nullptr;
    const platform::Texture2D& texture = *sprite->GetTexture();
    // The area spans the full texture, so other images packed into it come along, unlike the
    // read-back of the sprite's rect alone.
    return ReadBack(texture,
                    platform::Rect(0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())));
}

std::shared_ptr<platform::Texture2D> ImageExtensions::Colorize(const std::shared_ptr<platform::Texture2D>& texture,
                                                               const Color& color) {
    if (!texture) return nullptr;
    try {
        auto result = std::make_shared<platform::Texture2D>(texture->Width(), texture->Height());
        std::vector<Color> pixels = texture->GetPixels();
        // A component of 0.8 tinted by 0.5 becomes 0.4. Alpha is left alone, so the tint's own
        // alpha has no effect.
        for (Color& pixel : pixels) {
            pixel.r *= color.r;
            pixel.g *= color.g;
            pixel.b *= color.b;
        }
        result->SetPixels(pixels);
        result->Apply();
        return result;
    } catch (const std::exception& e) {
        platform::Log::Error(e.what());
        // On failure the untinted input comes back, so the result may be the caller's own texture.
        return texture;
    }
}

std::shared_ptr<platform::Texture2D> ImageExtensions::GetTexture2D(
    const std::shared_ptr<platform::RenderTexture>& target) {
    if (!target) return nullptr;
    // No temporary is handed to this scope: it only restores the active target, and the given one
    // stays with the caller.
    RenderTargetScope scope;
    platform::RenderTexture::SetActive(target);
    auto result = std::make_shared<platform::Texture2D>(target->Width(), target->Height());
    result->ReadPixels(platform::Rect(0, 0, static_cast<float>(target->Width()), static_cast<float>(target->Height())),
                       0, 0);
    result->Apply();
    return result;
}

}  // namespace Orvane::Tools::Extensions
