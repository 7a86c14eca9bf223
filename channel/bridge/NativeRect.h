#pragma once
// Where a UI rectangle sits on its root canvas, in the numbers the channel layer places native adverts with: the
// rectangle's size, its pivot's distance from the canvas's left and top edges, and the canvas's size, all in the
// rectangle's own units; and the same scaled to screen pixels. Used by ADManager and CoreManager.
//
// Scaling refuses what has no pixel value: a canvas size of 0 and results that are not finite or do not fit an int
// (converting such a float to int would be undefined), so callers log and place nothing.

#include <optional>
#include <string_view>

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace Zq {

struct NativeRect {
    float x = 0, y = 0, width = 0, height = 0, winWidth = 0, winHeight = 0;

    // The root canvas of the first canvas at or above the rectangle; null when there is none.
    static platform::Canvas* FindRootCanvas(const platform::RectTransform& rect);
    // All zeros without a root canvas. Logs "ConvertNativeParam: ..." under `tag` through CoreManager::Log.
    static NativeRect Convert(const platform::RectTransform& rect, std::string_view tag);
};

struct PixelRect {
    int width = 0, height = 0, x = 0, y = 0;

    // Screen width / winWidth × width and so on, each truncated toward zero.
    static std::optional<PixelRect> Scale(float width, float height, float x, float y, float winWidth, float winHeight);
    static std::optional<PixelRect> Scale(const NativeRect& rect) {
        return Scale(rect.width, rect.height, rect.x, rect.y, rect.winWidth, rect.winHeight);
    }
};

}  // namespace Zq
