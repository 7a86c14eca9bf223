/*
 * Keeps a drawn line stretched between two scene objects and fits a capsule to it. Enabling starts
 * a routine that builds the capsule a frame later, while OnFrame redraws the line by itself. Both
 * go through DrawLine, which also hands back the end points from which the capsule is placed.
 */
#include "game/screens/behaviours/CreateLineRendererCollider.h"

#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

SKYDASH_REGISTER_COMPONENT(CreateLineRendererCollider);

void CreateLineRendererCollider::Reflect(platform::TypeBuilder<CreateLineRendererCollider>& type) {
    type.Field("_offset", &CreateLineRendererCollider::_offset)
        .Field("_width", &CreateLineRendererCollider::_width)
        .Field("_colliderRadius", &CreateLineRendererCollider::_colliderRadius)
        .Field("start", &CreateLineRendererCollider::start)
        .Field("target", &CreateLineRendererCollider::target)
        .Field("line", &CreateLineRendererCollider::line)
        .Field("capsule", &CreateLineRendererCollider::capsule);
}

void CreateLineRendererCollider::OnEnable() {
    StartRoutine(BuildNextFrame());
}

platform::Routine CreateLineRendererCollider::BuildNextFrame() {
    co_await platform::NextFrame{};
    BuildCollider();
}

// The references are tested before from and to are written, so after a false result both are unset
// and must not be read.
bool CreateLineRendererCollider::DrawLine(glm::vec3& from, glm::vec3& to) {
    platform::LineRenderer* drawn = line.Get();
    if (!start || !target || !drawn) return false;
    from = start->GetTransform().Position() + _offset;
    to = target->GetTransform().Position() + _offset;
    // Points 0 and 1 have to exist before they are set; a longer line keeps its count.
    if (drawn->PositionCount() < 2) drawn->SetPositionCount(2);
    drawn->SetPosition(0, from);
    drawn->SetPosition(1, to);
    drawn->Style().widthMultiplier = _width;
    return true;
}

void CreateLineRendererCollider::BuildCollider() {
    glm::vec3 from;
    glm::vec3 to;
    if (!DrawLine(from, to)) return;
    platform::CapsuleCollider* body = capsule.Get();
    if (!body) return;
    platform::Transform& placed = body->Object().GetTransform();
    // The capsule goes to the midpoint before LookAt, because the direction is taken from where it
    // stands. Ends at x = 0 and x = 4 give a centre at x = 2 and a height of 4.
    placed.SetPosition((from + to) * 0.5f);
    placed.LookAt(from);
    // The capsule's long axis is its local y; a quarter turn about its own right axis lays it along its forward
    // axis, the line (about the world's right axis it would only do so for lines across the world's x).
    placed.Rotate(glm::vec3(-90, 0, 0), platform::Space::Self);
    body->SetHeight(glm::length(to - from));
    body->SetRadius(_colliderRadius);
}

void CreateLineRendererCollider::OnFrame() {
    glm::vec3 from;
    glm::vec3 to;
    DrawLine(from, to);
}
