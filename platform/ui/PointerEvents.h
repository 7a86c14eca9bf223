#pragma once
// What the event system tells a UI component about a pointer, and the interfaces a component implements to hear
// it. A press goes to the nearest enabled down handler at or above the topmost object hit; a release goes to the
// same handler; a click goes to the nearest enabled click handler when the pointer went down and up over the same
// one. EventSystem::Click delivers a click without a pointer.

#include <glm/vec2.hpp>

namespace platform {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;              // the finger; -1 for a click that no pointer made
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 pressPosition{0.0f};  // where it went down
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace platform
