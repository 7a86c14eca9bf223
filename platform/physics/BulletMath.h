#pragma once
// Conversions between our glm values and Bullet's. Bullet's quaternions are (x, y, z, w); glm's constructor takes w
// first. Internal to the physics folder.

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ShapeGeometry.h"

namespace platform {

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace platform
