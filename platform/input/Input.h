#pragma once
// The input as game code reads it, from the current host's input system. Positions are screen pixels with the
// origin at the bottom left; the mouse functions read finger 0 (button 0 is the only button a phone has). Without an
// input system nothing is pressed and every position is 0.

#include <glm/vec3.hpp>

#include "platform/input/InputTypes.h"

namespace platform {

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // z is always 0.
    static glm::vec3 MousePosition();
    // The same point in viewport units: 0-1 across the screen.
    static glm::vec3 MouseViewportPosition();

    static int TouchCount();
    // Throws std::out_of_range unless 0 <= index < TouchCount().
    static Touch GetTouch(int index);

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
};

}  // namespace platform
