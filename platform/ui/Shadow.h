#pragma once
// A drop shadow under a UI element, kept as state: its colour and offset. Whether it shows is its enabled flag.

#include <glm/vec2.hpp>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

class Shadow : public Behaviour {
public:
    static void Reflect(TypeBuilder<Shadow>& type);

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace platform
