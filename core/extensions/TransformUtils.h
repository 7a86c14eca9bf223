#pragma once
// Helpers over transforms that the publisher's modules and the game use everywhere: per-axis setters that keep the
// other components, scale shortcuts, snapshots of children, vector conversions, random points and the proportional
// rescale of UI rectangles. Angles are degrees. In the three-value setters an argument left out (NaN, the default)
// keeps that component as it is.

#include <functional>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/extensions/RescaleMode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class RectTransform;
}

namespace Orvane::Tools::Extensions {

class TransformUtils {
public:
    static constexpr float Keep = std::numeric_limits<float>::quiet_NaN();

    // World position zero, rotation identity, local scale one.
    static void Reset(platform::Transform& transform);
    // The world position, the world rotation and the local scale of `src`.
    static void ApplyFrom(platform::Transform& dst, const platform::Transform& src);

    static glm::vec2 Clone(const glm::vec2& vector) { return vector; }
    static glm::vec3 Clone(const glm::vec3& vector) { return vector; }
    // Euler angles, each in [0, 360).
    static glm::vec3 ToVector(const glm::quat& rotation);
    static glm::quat ToQuaternion(const glm::vec3& eulerAngles);
    // atan2(y, x) in degrees.
    static float ToAngle(const glm::vec2& vector);

    static void SetPosition(platform::Transform& transform, float x = Keep, float y = Keep, float z = Keep);
    static void SetLocalPosition(platform::Transform& transform, float x = Keep, float y = Keep, float z = Keep);
    static void SetRotation(platform::Transform& transform, float x = Keep, float y = Keep, float z = Keep);
    static void SetLocalRotation(platform::Transform& transform, float x = Keep, float y = Keep, float z = Keep);
    // The local scale.
    static void SetScale(platform::Transform& transform, float x = Keep, float y = Keep, float z = Keep);
    static void SetAllScale(platform::Transform& transform, float s);
    static void SetScaleX(platform::Transform& transform, float x);
    static void SetScaleY(platform::Transform& transform, float y);
    static void SetScaleZ(platform::Transform& transform, float z);
    static void SetScaleX(platform::SceneObject& object, float x) { SetScaleX(object.GetTransform(), x); }
    static void SetScaleY(platform::SceneObject& object, float y) { SetScaleY(object.GetTransform(), y); }
    static void SetScaleZ(platform::SceneObject& object, float z) { SetScaleZ(object.GetTransform(), z); }

    // Calls the action once on each direct child as they were at the call, in child order, so an action may
    // re-parent or destroy children; a child freed meanwhile (DestroyImmediate) is skipped.
    static void ForAllChildren(platform::Transform& transform, const std::function<void(platform::Transform&)>& action);
    static void ForAllChildren(platform::SceneObject& object,
                               const std::function<void(platform::SceneObject&)>& action);

    static glm::vec3 To3(const glm::vec2& vector, float z = 0) { return {vector.x, vector.y, z}; }
    static glm::vec2 To2(const glm::vec3& vector) { return {vector.x, vector.y}; }
    // Each component drawn with the engine's float draw in [-size / 2, size / 2], x first.
    static glm::vec3 RandomPointInside(const glm::vec3& size);

    // Scales the rectangle's size by width / current width and height / current height, the smaller factor for FIT
    // and the larger for COVER. A rectangle with a side of zero has no proportion to keep and stays as it is.
    static void Rescale(platform::RectTransform& rect, float width, float height, RESCALE_MODE fit = RESCALE_MODE::FIT);
};

}  // namespace Orvane::Tools::Extensions
