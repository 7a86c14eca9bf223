/*
 * Answers mouse, touch and key queries from the current InputSystem, looked up anew on each call.
 * The mouse is finger 0 acting as button 0; other buttons read as not pressed. Without an input
 * system the queries give false, zero or no touches, except GetTouch, which throws.
 */
#include "platform/input/Input.h"

#include <stdexcept>

#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"

namespace platform {

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && button == 0 && input->FingerPressed(0);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && button == 0 && input->FingerDown(0);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && button == 0 && input->FingerReleased(0);
}

glm::vec3 Input::MousePosition() {
    const InputSystem* input = InputSystem::TryCurrent();
    if (!input) return glm::vec3(0.0f);
    return glm::vec3(input->FingerPosition(0), 0.0f);
}

// Divides the pixel position by the screen size, so x = 270 on a screen 1080 wide gives 0.25. The
// result is not clamped to 0..1.
glm::vec3 Input::MouseViewportPosition() {
    const glm::vec3 screen = MousePosition();
    return glm::vec3(screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()),
                     0.0f);
}

int Input::TouchCount() {
    const InputSystem* input = InputSystem::TryCurrent();
    return input ? static_cast<int>(input->Touches().size()) : 0;
}

// Valid indexes run from 0 to TouchCount() - 1. The touch is returned by value, so the caller's
// copy does not change with later input.
Touch Input::GetTouch(int index) {
    const InputSystem* input = InputSystem::TryCurrent();
    if (!input || index < 0 || index >= static_cast<int>(input->Touches().size())) {
        throw std::out_of_range("no touch at that index");
    }
    return input->Touches()[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && input->KeyPressed(key);
}

bool Input::GetKey(Key key) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && input->KeyHeld(key);
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* input = InputSystem::TryCurrent();
    return input && input->KeyReleased(key);
}

}  // namespace platform
