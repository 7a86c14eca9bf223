#pragma once
// On-screen tests for UI rectangles (is a cell, a banner, a marker visible?). The rectangle's world corners are read
// as screen pixels, as they are under a screen-space canvas, and tested against (0, 0, screen width, screen
// height); the camera names the view for callers but does not enter the test.

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

class ZorbelRectTrasformExtensions {
public:
    // How many of the four corners lie on screen; 0 for no rectangle.
    static int CountCornersVisibleFrom(const platform::RectTransform* rect, const platform::Camera* camera);
    static bool IsFullyVisibleFrom(const platform::RectTransform* rect, const platform::Camera* camera);
    static bool IsVisibleFrom(const platform::RectTransform* rect, const platform::Camera* camera);
    // With the main camera.
    static bool IsFullyVisible(const platform::RectTransform* rect);
    static bool IsVisible(const platform::RectTransform* rect);
};
