/*
 * Moves a scene object back and forth between two poses, each a point and a scale. OnStart puts it
 * at the first pose and turns the two distances into speeds; OnFrame steps toward the pose that
 * dirClick selects and flips dirClick on arrival.
 */
#include "channel/features/FingerClick.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace HongbaoStarter {
namespace {

glm::vec2 Toward(glm::vec2 from, glm::vec2 to, float step) {
    const glm::vec2 way = to - from;
    const float length = glm::length(way);
    // Landing exactly on the target avoids overshoot. The zero test also covers a NaN step, for
    // which the first comparison is false, and keeps the division below from dividing by zero.
    if (length <= step || length == 0) return to;
    return from + way / length * step;
}

}  // namespace

void FingerClick::Reflect(platform::TypeBuilder<FingerClick>& type) {
    type.Field("fingerPoint", &FingerClick::fingerPoint)
        .Field("point0", &FingerClick::point0)
        .Field("scale0", &FingerClick::scale0)
        .Field("point1", &FingerClick::point1)
        .Field("scale1", &FingerClick::scale1)
        .Field("clickSpeed", &FingerClick::clickSpeed);
}

void FingerClick::OnStart() {
    if (platform::SceneObject* finger = fingerPoint.Get()) {
        finger->GetTransform().SetLocalPosition(glm::vec3(point0, 0));
        finger->GetTransform().SetLocalScale(glm::vec3(scale0, 1));
    }
    dirClick = false;
    // Units per second: points 50 apart with clickSpeed 0.5 give 100, so a frame of 0.02 s moves 2
    // units.
    deltaDist = glm::distance(point0, point1) / clickSpeed;
    deltaScale = glm::distance(scale0, scale1) / clickSpeed;
}

void FingerClick::OnFrame() {
    platform::SceneObject* finger = fingerPoint.Get();
    if (!finger) return;
    platform::Transform& transform = finger->GetTransform();
    const glm::vec2 targetPoint = dirClick ? point0 : point1;
    const glm::vec2 targetScale = dirClick ? scale0 : scale1;
    const float dt = static_cast<float>(platform::Time::UnscaledDeltaTime());
    const glm::vec2 position = Toward(glm::vec2(transform.LocalPosition()), targetPoint, deltaDist * dt);
    const glm::vec2 scale = Toward(glm::vec2(transform.LocalScale()), targetScale, deltaScale * dt);
    // Position alone decides the turn; the scale is set to its end value with it, so rounding
    // cannot build up over the strokes.
    if (glm::distance(position, targetPoint) < kArrived) {
        transform.SetLocalPosition(glm::vec3(targetPoint, 0));
        transform.SetLocalScale(glm::vec3(targetScale, 1));
        dirClick = !dirClick;
        return;
    }
    transform.SetLocalPosition(glm::vec3(position, 0));
    transform.SetLocalScale(glm::vec3(scale, 1));
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::FingerClick);
