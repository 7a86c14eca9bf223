#pragma once
// How the off-screen renderer's camera frames one object: where it sits from the object, how it turns, how the
// object itself is turned, its clip planes, sizes, background and projection. Shared by reference between a shop
// item and its render records, and used by the chest room's items as well.

#include <glm/vec3.hpp>

#include "platform/math/Color.h"
#include "platform/reflect/EnumNames.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::UI {

enum class CameraProjectionType { Perspective = 0, Orthographic = 1 };

struct CameraSettings {
    static void Reflect(platform::TypeBuilder<CameraSettings>& type);

    // A file that left the record unset gets the defaults below once (the reader starts from them).
    bool initialized = true;
    // Added to the camera's position, which starts at the object's.
    glm::vec3 offset{0, 0, -5};
    // Euler angles in degrees.
    glm::vec3 rotation{0, 0, 0};
    glm::vec3 Item3DRotation{0, 0, 0};
    float nearClipPlane = 0.01f;
    float farClipPlane = 100;
    float orthographicSize = 5;
    float fieldOfView = 45;
    platform::Color backgroundColor{1, 1, 1, 0};
    CameraProjectionType projectionType = CameraProjectionType::Perspective;
};

}  // namespace Orvane::Tools::UI

template <>
struct platform::EnumNames<Orvane::Tools::UI::CameraProjectionType> {
    using E = Orvane::Tools::UI::CameraProjectionType;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::Perspective, "Perspective"},
                                                         {E::Orthographic, "Orthographic"}};
};
