/*
 * Turns object matrices into rigid frames with separate sizes, and answers ray and containment
 * queries on boxes, spheres and capsules. Raycast first rejects origins inside the shape through
 * Contains, then moves the ray into the shape's own frame, runs the test for its kind and turns
 * the normal back to world space. The helpers rely on that order: they expect a unit direction and
 * an origin that is not inside. Nothing is stored between calls.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Compared with lengths and direction components, but in RayCapsule with a squared length, where
// it stands for a length of about 1e-6.
constexpr float kTiny = 1e-12f;

// Any unit vector at right angles to `v` (a unit vector).
glm::vec3 Perpendicular(const glm::vec3& v) {
    // Crossing with a nearly parallel axis would give almost zero. When |x| is 0.9 or more, |y| is
    // at most about 0.44, so the y axis is far enough off.
    const glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

// Entry into a sphere from an origin outside it.
std::optional<ShapeRayHit> RaySphere(const glm::vec3& center, float radius, const glm::vec3& origin,
                                     const glm::vec3& direction) {
    const glm::vec3 m = origin - center;
    // With a unit direction the distance solves t*t + 2*b*t + c = 0. For radius 1 at the origin
    // and a ray from (-3, 0, 0) along +x, c = 8, b = -3, the discriminant is 1 and t = 2.
    const float c = glm::dot(m, m) - radius * radius;
    const float b = glm::dot(m, direction);
    if (c >= 0 && b >= 0) return std::nullopt;  // outside, or on the surface, and heading away
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    // The smaller root is the entry. Rounding can push it just below 0 for an origin on the
    // surface, so it is clamped.
    const float t = std::max(0.0f, -b - std::sqrt(discriminant));
    const glm::vec3 out = origin + direction * t - center;
    const float length = glm::length(out);
    // A sphere of radius 0 has no outward direction at the hit, so the normal faces back along the
    // ray.
    return ShapeRayHit{t, length > kTiny ? out / length : -direction};
}

// Intersects the ray's spans between the three pairs of faces: the latest entry is the hit and its
// axis gives the normal. For half extents of 1, a ray from (-3, 0.5, 0) along +x enters x at 2 and
// leaves at 4, so it hits at 2 with normal (-1, 0, 0).
std::optional<ShapeRayHit> RayBox(const glm::vec3& half, const glm::vec3& o, const glm::vec3& d) {
    float near = -INFINITY;
    float far = INFINITY;
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < kTiny) {
            // Parallel to this pair of faces, the ray is between them all along or not at all;
            // dividing by a near-zero component is avoided.
            if (o[i] < -half[i] || o[i] > half[i]) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / d[i];
        float t1 = (-half[i] - o[i]) * inverse;
        float t2 = (half[i] - o[i]) * inverse;
        float face = -1;  // moving up the axis, the ray comes in through the lower face
        if (t1 > t2) {
            std::swap(t1, t2);
            face = 1;
        }
        // Strictly greater, so a ray entering exactly through an edge or corner takes the normal
        // of the lower axis.
        if (t1 > near) {
            near = t1;
            axis = i;
            side = face;
        }
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    // A negative entry means the origin sits on the surface heading out: no entry ahead.
    if (axis < 0 || near < 0 || far < 0) return std::nullopt;
    glm::vec3 normal(0.0f);
    normal[axis] = side;
    return ShapeRayHit{near, normal};
}

// Tests the cylinder's side and the two end spheres and keeps the nearest hit. With a half segment
// of 0 the capsule is one sphere.
std::optional<ShapeRayHit> RayCapsule(const ShapeSize& shape, const glm::vec3& o, const glm::vec3& d) {
    const int k = shape.axis;
    const float r = shape.radius;
    const float a = shape.halfSegment;
    std::optional<ShapeRayHit> best;
    auto keep = [&best](const std::optional<ShapeRayHit>& hit) {
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    if (a > 0) {
        glm::vec3 oFlat = o;
        glm::vec3 dFlat = d;
        oFlat[k] = 0;
        dFlat[k] = 0;
        const float qa = glm::dot(dFlat, dFlat);
        // A ray along the axis cannot enter through the side; the end spheres answer for it.
        if (qa > kTiny) {
            const float qb = glm::dot(oFlat, dFlat);
            const float qc = glm::dot(oFlat, oFlat) - r * r;
            const float discriminant = qb * qb - qa * qc;
            // An origin within the endless cylinder (qc < 0) lies beyond an end, as the capsule
            // does not contain it, so it can enter only through an end sphere.
            if (qc >= 0 && discriminant >= 0) {
                const float t = (-qb - std::sqrt(discriminant)) / qa;
                const float along = o[k] + d[k] * t;
                // Side hits past the segment belong to the end spheres. With radius 1, half
                // segment 2 along y and a ray from (-3, 2.5, 0) along +x, the side gives along =
                // 2.5 and is refused; the upper sphere is hit at about 2.13.
                if (t >= 0 && along >= -a && along <= a) {
                    const glm::vec3 out = oFlat + dFlat * t;
                    const float length = glm::length(out);
                    keep(ShapeRayHit{t, length > kTiny ? out / length : -d});
                }
            }
        }
    }
    glm::vec3 end(0.0f);
    end[k] = a;
    keep(RaySphere(end, r, o, d));
    if (a > 0) keep(RaySphere(-end, r, o, d));
    return best;
}

float SegmentDistance2(const ShapeSize& shape, const glm::vec3& local) {
    glm::vec3 nearest(0.0f);
    // Clamping gives the nearest point of the segment. For half segment 2 along y, (0, 2.5, 0.5)
    // is measured from (0, 2, 0), giving a squared distance of 0.5.
    nearest[shape.axis] = std::clamp(local[shape.axis], -shape.halfSegment, shape.halfSegment);
    const glm::vec3 offset = local - nearest;
    return glm::dot(offset, offset);
}

}  // namespace

Placement ShapeGeometry::Place(const glm::mat4& world, const glm::vec3& center) {
    Placement placement;
    placement.pose.position = glm::vec3(world * glm::vec4(center, 1.0f));
    glm::vec3 x(world[0]);
    glm::vec3 y(world[1]);
    glm::vec3 z(world[2]);
    // Measured before the axes are altered below. A matrix scaling by (-2, 1, 1) gives scale (2,
    // 1, 1) and, once x is turned round, no rotation.
    placement.scale = {glm::length(x), glm::length(y), glm::length(z)};
    // A mirrored frame: turning one axis round gives a proper rotation, and the shapes do not tell the difference.
    if (glm::dot(glm::cross(x, y), z) < 0) x = -x;
    // Orthonormalise, tolerating a collapsed axis (a zero scale) by rebuilding it from the others.
    if (glm::length(x) < kTiny) x = glm::cross(y, z);
    x = glm::length(x) < kTiny ? glm::vec3(1, 0, 0) : glm::normalize(x);
    // Removes the part of y along x, so a sheared matrix still yields right angles; the shear
    // itself is lost.
    y -= x * glm::dot(y, x);
    if (glm::length(y) < kTiny) y = glm::cross(z, x);
    y = glm::length(y) < kTiny ? Perpendicular(x) : glm::normalize(y);
    // Rebuilt from x and y, so the frame is right-handed with unit axes, as quat_cast needs.
    z = glm::cross(x, y);
    placement.pose.rotation = glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
    return placement;
}

std::optional<ShapeRayHit> ShapeGeometry::Raycast(const ShapeSize& shape, const Pose& pose, const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance) {
    // Contains is strict, so an origin on the surface passes and can hit at distance 0.
    if (Contains(shape, pose, origin)) return std::nullopt;
    // The conjugate is the inverse of a unit quaternion. Rotation keeps lengths, so the distance
    // found in the local frame is also the world distance.
    const glm::quat inverse = glm::conjugate(pose.rotation);
    const glm::vec3 o = inverse * (origin - pose.position);
    const glm::vec3 d = inverse * direction;
    std::optional<ShapeRayHit> hit;
    switch (shape.kind) {
        case ShapeKind::Box:
            hit = RayBox(shape.halfExtents, o, d);
            break;
        case ShapeKind::Sphere:
            hit = RaySphere(glm::vec3(0.0f), shape.radius, o, d);
            break;
        case ShapeKind::Capsule:
            hit = RayCapsule(shape, o, d);
            break;
    }
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->normal = glm::normalize(pose.rotation * hit->normal);
    return hit;
}

bool ShapeGeometry::Contains(const ShapeSize& shape, const Pose& pose, const glm::vec3& point) {
    const glm::vec3 local = glm::conjugate(pose.rotation) * (point - pose.position);
    switch (shape.kind) {
        case ShapeKind::Box:
            // With a half extent of 0 the strict comparison never holds, so a flat box contains no
            // point.
            return std::abs(local.x) < shape.halfExtents.x && std::abs(local.y) < shape.halfExtents.y &&
                   std::abs(local.z) < shape.halfExtents.z;
        case ShapeKind::Sphere:
            return glm::dot(local, local) < shape.radius * shape.radius;
        case ShapeKind::Capsule:
            return SegmentDistance2(shape, local) < shape.radius * shape.radius;
    }
    return false;
}

bool ShapeGeometry::NearlyEqual(const Pose& a, const Pose& b, float lengthScale) {
    constexpr float kTolerance = 1e-5f;
    // The tolerance grows with the length scale but not below 1e-5: a scale of 100 allows 1e-3,
    // and 0.5 still allows 1e-5.
    if (glm::length(a.position - b.position) > kTolerance * std::max(1.0f, lengthScale)) return false;
    const glm::vec4 qa(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w);
    const glm::vec4 qb(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w);
    // q and -q are the same rotation, so the closer of the two signs is compared.
    return std::min(glm::length(qa - qb), glm::length(qa + qb)) <= kTolerance;
}

}  // namespace platform
