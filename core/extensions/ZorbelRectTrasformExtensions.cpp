#include "core/extensions/ZorbelRectTrasformExtensions.h"

#include "platform/device/Screen.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

int ZorbelRectTrasformExtensions::CountCornersVisibleFrom(const platform::RectTransform* rect,
                                                          const platform::Camera* /*camera*/) {
    if (!rect) return 0;
    const platform::Rect screen(0, 0, static_cast<float>(platform::Screen::Width()),
                                static_cast<float>(platform::Screen::Height()));
    int visible = 0;
    for (const auto& corner : rect->GetWorldCorners()) {
        if (screen.Contains(corner.x, corner.y)) ++visible;
    }
    return visible;
}

bool ZorbelRectTrasformExtensions::IsFullyVisibleFrom(const platform::RectTransform* rect,
                                                      const platform::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool ZorbelRectTrasformExtensions::IsVisibleFrom(const platform::RectTransform* rect, const platform::Camera* camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

bool ZorbelRectTrasformExtensions::IsFullyVisible(const platform::RectTransform* rect) {
    return IsFullyVisibleFrom(rect, platform::Camera::Main());
}

bool ZorbelRectTrasformExtensions::IsVisible(const platform::RectTransform* rect) {
    return IsVisibleFrom(rect, platform::Camera::Main());
}
