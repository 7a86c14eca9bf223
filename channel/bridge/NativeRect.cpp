#include "channel/bridge/NativeRect.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "channel/bridge/core/CoreManager.h"
#include "platform/device/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Zq {
namespace {

std::optional<int> ToPixels(int screen, float window, float value) {
    if (window == 0.0f || !std::isfinite(window) || !std::isfinite(value)) return std::nullopt;
    const float pixels = static_cast<float>(screen) / window * value;
    // -2^31 and 2^31 are exact as floats; every float in [-2^31, 2^31) truncates into an int.
    if (!std::isfinite(pixels) || pixels >= 2147483648.0f || pixels < -2147483648.0f) return std::nullopt;
    return static_cast<int>(pixels);
}

}  // namespace

platform::Canvas* NativeRect::FindRootCanvas(const platform::RectTransform& rect) {
    platform::Canvas* canvas = rect.GetCanvas();
    return canvas ? &canvas->RootCanvas() : nullptr;
}

NativeRect NativeRect::Convert(const platform::RectTransform& rect, std::string_view tag) {
    NativeRect result;
    platform::Canvas* root = FindRootCanvas(rect);
    if (!root) return result;
    const platform::Rect own = rect.GetRect();
    // The canvas's rectangle seen from the rectangle: its corners taken into the rectangle's own space.
    const auto corners = root->GetRectTransform().GetWorldCorners();
    const platform::Transform& space = rect.GetTransform();
    glm::vec3 low = space.InverseTransformPoint(corners[0]);
    glm::vec3 high = low;
    for (const glm::vec3& corner : corners) {
        const glm::vec3 local = space.InverseTransformPoint(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    result.width = own.width;
    result.height = own.height;
    result.winWidth = high.x - low.x;
    result.winHeight = high.y - low.y;
    result.x = -low.x;
    result.y = high.y;
    CoreManager::Instance().Log(
        std::string(tag),
        fmt::format("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", result.width,
                    result.height, result.x, result.y, result.winWidth, result.winHeight));
    return result;
}

std::optional<PixelRect> PixelRect::Scale(float width, float height, float x, float y, float winWidth,
                                          float winHeight) {
    const int screenWidth = platform::Screen::Width();
    const int screenHeight = platform::Screen::Height();
    auto w = ToPixels(screenWidth, winWidth, width);
    auto h = ToPixels(screenHeight, winHeight, height);
    auto px = ToPixels(screenWidth, winWidth, x);
    auto py = ToPixels(screenHeight, winHeight, y);
    if (!w || !h || !px || !py) return std::nullopt;
    return PixelRect{*w, *h, *px, *py};
}

}  // namespace Zq
