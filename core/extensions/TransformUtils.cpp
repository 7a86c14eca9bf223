/*
 * Edits transforms and UI rectangles in place, with conversions between angles, quaternions and
 * vectors. The per-axis setters share one pattern: read the current value, replace the chosen
 * components and write the whole vector back. Child iteration goes through a snapshot, and
 * rectangle rescaling takes its factor from RescaleFactor, as a proportional fit.
 */
#include "core/extensions/TransformUtils.h"

#include <cmath>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/Orientation.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Tools::Extensions {

namespace {

// NaN marks a component to keep, which leaves zero usable as a real value. With current (1, 2, 3)
// and arguments (NaN, 0, 5) the result is (1, 0, 5). The test must be std::isnan, because NaN
// compares unequal even to itself.
glm::vec3 Merge(glm::vec3 current, float x, float y, float z) {
    if (!std::isnan(x)) current.x = x;
    if (!std::isnan(y)) current.y = y;
    if (!std::isnan(z)) current.z = z;
    return current;
}

}  // namespace

void TransformUtils::Reset(platform::Transform& transform) {
    transform.SetPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

// Position and rotation are copied through the non-local accessors but scale through the local
// one, so under differently scaled parents the two objects can still differ in size.
void TransformUtils::ApplyFrom(platform::Transform& dst, const platform::Transform& src) {
    dst.SetPosition(src.Position());
    dst.SetRotation(src.Rotation());
    dst.SetLocalScale(src.LocalScale());
}

glm::vec3 TransformUtils::ToVector(const glm::quat& rotation) {
    return platform::Orientation::ToEuler(rotation);
}

glm::quat TransformUtils::ToQuaternion(const glm::vec3& eulerAngles) {
    return platform::Orientation::FromEuler(eulerAngles);
}

// The angle is in degrees, counter-clockwise from the positive x axis, between -180 and 180: (0,
// 1) gives 90 and (0, -1) gives -90.
float TransformUtils::ToAngle(const glm::vec2& vector) {
    return glm::degrees(std::atan2(vector.y, vector.x));
}

void TransformUtils::SetPosition(platform::Transform& transform, float x, float y, float z) {
    transform.SetPosition(Merge(transform.Position(), x, y, z));
}

void TransformUtils::SetLocalPosition(platform::Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition(Merge(transform.LocalPosition(), x, y, z));
}

void TransformUtils::SetRotation(platform::Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles(Merge(transform.EulerAngles(), x, y, z));
}

void TransformUtils::SetLocalRotation(platform::Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles(Merge(transform.LocalEulerAngles(), x, y, z));
}

void TransformUtils::SetScale(platform::Transform& transform, float x, float y, float z) {
    transform.SetLocalScale(Merge(transform.LocalScale(), x, y, z));
}

void TransformUtils::SetAllScale(platform::Transform& transform, float s) {
    transform.SetLocalScale(glm::vec3(s));
}

void TransformUtils::SetScaleX(platform::Transform& transform, float x) {
    glm::vec3 scale = transform.LocalScale();
    scale.x = x;
    transform.SetLocalScale(scale);
}

void TransformUtils::SetScaleY(platform::Transform& transform, float y) {
    glm::vec3 scale = transform.LocalScale();
    scale.y = y;
    transform.SetLocalScale(scale);
}

void TransformUtils::SetScaleZ(platform::Transform& transform, float z) {
    glm::vec3 scale = transform.LocalScale();
    scale.z = z;
    transform.SetLocalScale(scale);
}

void TransformUtils::ForAllChildren(platform::Transform& transform,
                                    const std::function<void(platform::Transform&)>& action) {
    // Capturing the action by reference works because the overload below calls the wrapper before
    // it returns and does not store it.
    ForAllChildren(transform.Object(), [&action](platform::SceneObject& child) { action(child.GetTransform()); });
}

void TransformUtils::ForAllChildren(platform::SceneObject& object,
                                    const std::function<void(platform::SceneObject&)>& action) {
    // The children are gathered before any action runs, so an action may destroy, detach or add
    // children without shifting the indices of this loop. Children added meanwhile are not
    // visited.
    std::vector<platform::Ref<platform::SceneObject>> children;
    children.reserve(object.ChildCount());
    for (size_t i = 0; i < object.ChildCount(); ++i) children.emplace_back(object.Child(i));
    for (const auto& child : children) {
        // A child that an earlier action has already destroyed yields null here and is skipped.
        if (platform::SceneObject* live = child.Get()) action(*live);
    }
}

glm::vec3 TransformUtils::RandomPointInside(const glm::vec3& size) {
    // The box is centred on the origin: a size of 4 on one axis gives draws between -2 and 2.
    const glm::vec3 half = size * 0.5f;
    // Drawn one after the other: argument evaluation order would make the draws compiler-dependent.
    const float x = platform::Random::Range(-half.x, half.x);
    const float y = platform::Random::Range(-half.y, half.y);
    const float z = platform::Random::Range(-half.z, half.z);
    return {x, y, z};
}

void TransformUtils::Rescale(platform::RectTransform& rect, float width, float height, RESCALE_MODE fit) {
    const glm::vec2 size = rect.Size();
    // A zero side would make RescaleFactor divide by zero, so such a rectangle keeps its size.
    if (size.x == 0.0f || size.y == 0.0f) return;
    const float factor = RescaleFactor(size.x, size.y, width, height, fit);
    // Both sides use the size read at the start, so setting the width cannot influence the height.
    // A 200 x 100 rectangle fitted into 100 x 100 gets the factor 0.5 and becomes 100 x 50.
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x * factor);
    rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y * factor);
}

}  // namespace Orvane::Tools::Extensions
