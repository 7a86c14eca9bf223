#include "platform/physics/RayCaster.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// The broadphase walks a finite segment; an endless ray is cut here.
constexpr float kFarthest = 1e6f;

struct Found {
    ColliderRecord* record = nullptr;
    float distance = 0.0f;
    glm::vec3 normal{0.0f};

    bool Before(const Found& other) const {
        return distance < other.distance || (distance == other.distance && record->serial < other.record->serial);
    }
};

// Visits the broadphase leaves whose bounds the ray crosses and tests their colliders exactly.
class Visitor final : public btDbvt::ICollide {
public:
    Visitor(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t mask,
            QueryTriggers triggers, std::vector<Found>* all)
        : _origin(origin),
          _direction(direction),
          _maxDistance(maxDistance),
          _mask(mask),
          _triggers(triggers),
          _all(all) {}

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
        if (!tag) return;
        if (tag->collider) {
            Test(*tag->collider);
        } else if (tag->body) {
            for (ColliderRecord* solid : tag->body->solids) Test(*solid);
        }
    }

    const std::optional<Found>& Best() const { return _best; }

private:
    void Test(ColliderRecord& record) {
        if (record.trigger && _triggers == QueryTriggers::Ignore) return;
        const Collider& collider = *record.collider;
        if (!LayerMask::Contains(_mask, collider.Object().Layer())) return;
        const float limit = (_all || !_best) ? _maxDistance : _best->distance;
        const auto hit =
            ShapeGeometry::Raycast(record.size, BulletScene::WorldPose(record), _origin, _direction, limit);
        if (!hit || collider.IsDestroyPending()) return;
        const Found found{&record, hit->distance, hit->normal};
        if (_all) {
            _all->push_back(found);
        } else if (!_best || found.Before(*_best)) {
            _best = found;
        }
    }

    glm::vec3 _origin;
    glm::vec3 _direction;
    float _maxDistance;
    uint32_t _mask;
    QueryTriggers _triggers;
    std::vector<Found>* _all;
    std::optional<Found> _best;
};

// A usable unit direction, or nothing for a zero, endless or undefined ray.
std::optional<glm::vec3> UnitDirection(const Ray& ray, float maxDistance) {
    if (!(maxDistance >= 0)) return std::nullopt;
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) {
        return std::nullopt;
    }
    const float length = glm::length(ray.direction);
    if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
    return ray.direction / length;
}

RaycastHit MakeHit(const Ray& ray, const glm::vec3& direction, const Found& found) {
    Collider& collider = *found.record->collider;
    RaycastHit hit;
    hit.point = ray.origin + direction * found.distance;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.collider = Ref<Collider>(collider);
    if (found.record->owner) hit.rigidbody = Ref<Rigidbody>(found.record->owner->rigidbody);
    hit.object = Ref<SceneObject>(collider.Object());
    hit.layer = collider.Object().Layer();
    return hit;
}

void Walk(BulletScene& scene, const Ray& ray, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
          Visitor& visitor, btAlignedObjectArray<const btDbvtNode*>& stack) {
    // A tree none of whose colliders is on a layer of the mask holds nothing the ray can hit: a ray for the
    // zipline on a stage without one walks nothing, a ground ray skips the runners moving about.
    const std::array<uint32_t, 2>& treeLayers = scene.TreeLayers();
    if (((treeLayers[0] | treeLayers[1]) & layerMask) == 0) return;
    const btScalar length = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * length);
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0 ? 1 : 0;
    }
    const btVector3 point(0, 0, 0);
    // The broadphase's two trees: moving proxies, and those that have stood still for a while.
    for (size_t i = 0; i < treeLayers.size(); ++i) {
        if ((treeLayers[i] & layerMask) == 0) continue;
        btDbvt& tree = scene.Broadphase().m_sets[i];
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, point, point, stack, visitor);
    }
}

}  // namespace

std::optional<RaycastHit> RayCaster::Closest(const Ray& ray, float maxDistance, uint32_t layerMask,
                                             QueryTriggers triggers) {
    _scene.Flush();
    const auto direction = UnitDirection(ray, maxDistance);
    if (!direction) return std::nullopt;
    Visitor visitor(ray.origin, *direction, maxDistance, layerMask, triggers, nullptr);
    Walk(_scene, ray, *direction, maxDistance, layerMask, visitor, _stack);
    if (!visitor.Best()) return std::nullopt;
    return MakeHit(ray, *direction, *visitor.Best());
}

std::vector<RaycastHit> RayCaster::All(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    _scene.Flush();
    std::vector<RaycastHit> hits;
    const auto direction = UnitDirection(ray, maxDistance);
    if (!direction) return hits;
    std::vector<Found> found;
    Visitor visitor(ray.origin, *direction, maxDistance, layerMask, triggers, &found);
    Walk(_scene, ray, *direction, maxDistance, layerMask, visitor, _stack);
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.Before(b); });
    hits.reserve(found.size());
    for (const Found& one : found) hits.push_back(MakeHit(ray, *direction, one));
    return hits;
}

}  // namespace platform
