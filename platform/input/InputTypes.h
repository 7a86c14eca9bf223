#pragma once
// The values the input model hands to game code: keys, touch phases and one touch as seen in a frame.

#include <glm/vec2.hpp>

namespace platform {

// Keys the phone has. The Android back key arrives as Escape, as it does in the engine the game was written for.
enum class Key { Escape };
inline constexpr int kKeyCount = 1;

enum class TouchPhase {
    Began,       // the finger went down this frame
    Moved,       // it is down and moved this frame
    Stationary,  // it is down and did not move this frame
    Ended,       // it went up this frame (the touch is listed for this one frame)
};

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin at the bottom left
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
