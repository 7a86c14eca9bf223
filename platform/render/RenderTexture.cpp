/*
 * Keeps a render target's created flag and draw count, and passes the static calls on to the
 * current GraphicsDevice and its texture pool. Create only sets the flag; NoteDraw sets it too, so
 * a target that is cleared without Create counts as created from then on.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/render/GraphicsDevice.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Texture(width, height, false), _depthBits(depthBits), _format(format), _readWrite(readWrite) {}

bool RenderTexture::Create() {
    _created = true;
    return true;
}

// Leaves the draw count alone, so DrawCount spans the object's whole life: two clears, a Release
// and one more clear give 3.
void RenderTexture::Release() {
    _created = false;
    DropStorage();
}

void RenderTexture::NoteDraw() {
    _created = true;
    ++_drawCount;
}

// Goes through NoteDraw, so a clear also brings back a released target.
void RenderTexture::Clear(const Color& color) {
    NoteDraw();
    FillLater({Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)});
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
    return GraphicsDevice::Current().ActiveTexture();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    GraphicsDevice::Current().SetActiveTexture(std::move(texture));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           RenderTextureFormat format,
                                                           RenderTextureReadWrite readWrite) {
    return GraphicsDevice::Current().TexturePool().Get(width, height, depthBits, format, readWrite);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    GraphicsDevice::Current().TexturePool().Release(texture);
}

}  // namespace platform
