/*
 * Holds a non-owning pointer to the device in use, which the destructor clears if it points at the
 * dying device, and falls back to a function static built when first needed.
 */
#include "platform/render/GraphicsDevice.h"

namespace platform {

namespace {

GraphicsDevice* g_current = nullptr;

}  // namespace

GraphicsDevice::~GraphicsDevice() {
    if (g_current == this) g_current = nullptr;
}

GraphicsDevice& GraphicsDevice::Current() {
    if (g_current) return *g_current;
    static GraphicsDevice processWide;
    return processWide;
}

void GraphicsDevice::SetCurrent(GraphicsDevice* device) {
    g_current = device;
}

}  // namespace platform
