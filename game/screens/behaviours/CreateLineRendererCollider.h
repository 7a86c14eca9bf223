#pragma once
// A line drawn between two points with a capsule collider along it: once enabled (a frame later, when the points
// have taken their places) the capsule is laid along the line from `start` to `target`, both moved by `_offset`;
// the drawn line follows the points every frame, while the collider stays as it was built.

#include <glm/glm.hpp>

#include "platform/physics/CapsuleCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class CreateLineRendererCollider : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CreateLineRendererCollider>& type);

    // Lays the capsule along the line now.
    void BuildCollider();

    glm::vec3 _offset{0.0f};
    float _width = 1;
    float _colliderRadius = 1;
    platform::Ref<platform::SceneObject> start;
    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::LineRenderer> line;
    platform::Ref<platform::CapsuleCollider> capsule;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    platform::Routine BuildNextFrame();
    // Sets the line's two points and width; false without the points or the line.
    bool DrawLine(glm::vec3& from, glm::vec3& to);
};
