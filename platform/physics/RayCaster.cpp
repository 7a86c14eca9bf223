/*
 * Answers ray casts by walking flattened copies of the broadphase's two trees and testing the
 * colliders' own shapes at the leaves it reaches. Closest and All take the same path: flush the
 * scene, normalise the direction, bring both layouts up to date through Flat, walk them with a
 * Visitor and turn its finds into hits. Each layout entry holds the union of the layers below it,
 * so a branch with none of the mask's layers is passed over before its bounds are tested. Layouts
 * are kept between casts and laid out again only when their key changes.
 */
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

    // Equal distances fall back to the serial, so the result does not depend on the order in which
    // the trees are walked.
    bool Before(const Found& other) const {
        return distance < other.distance || (distance == other.distance && record->serial < other.record->serial);
    }
};

// Tests exactly the colliders of the broadphase leaves whose bounds the ray crosses.
class Visitor {
public:
    // With a list in `all`, every hit is appended to it and Best stays empty; with null, only the
    // best hit is kept.
    Visitor(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t mask,
            QueryTriggers triggers, std::vector<Found>* all)
        : _origin(origin),
          _direction(direction),
          _maxDistance(maxDistance),
          _mask(mask),
          _triggers(triggers),
          _all(all) {}

    void Process(const btDbvtNode* leaf) {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
        if (!tag) return;
        if (tag->collider) {
            Test(*tag->collider);
        } else if (tag->body) {
            // A body's single leaf stands for all its solid colliders, so each is tested by itself
            // and the hit names the right one.
            for (ColliderRecord* solid : tag->body->solids) Test(*solid);
        }
    }

    const std::optional<Found>& Best() const { return _best; }

private:
    void Test(ColliderRecord& record) {
        if (record.trigger && _triggers == QueryTriggers::Ignore) return;
        const Collider& collider = *record.collider;
        if (!LayerMask::Contains(_mask, collider.Object().Layer())) return;
        // Once a hit at 4 is known in a cast of length 10, later shapes are tested only up to 4.
        // When all hits are wanted, the full length stays.
        const float limit = (_all || !_best) ? _maxDistance : _best->distance;
        const auto hit =
            ShapeGeometry::Raycast(record.size, BulletScene::WorldPose(record), _origin, _direction, limit);
        // A collider awaiting destruction is dropped before it can become the best hit, so it
        // neither hides nor shortens the search for those behind it.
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
    // Written as a negation so that NaN is refused along with negative lengths; zero and infinity
    // pass.
    if (!(maxDistance >= 0)) return std::nullopt;
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z)) {
        return std::nullopt;
    }
    const float length = glm::length(ray.direction);
    // The length is checked before the division: a near-zero one would blow up the result, and NaN
    // fails the first comparison. A direction (0, 0, 4) has length 4 and becomes (0, 0, 1).
    if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
    return ray.direction / length;
}

// `direction` must be the unit vector from UnitDirection, since found.distance was measured along
// it. The hit's rigidbody stays empty for a static collider.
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

// The layers a leaf can answer for, as mask bits. A body with solids on layers 2 and 5 gives 4 |
// 32 = 36, so a mask with either bit reaches it; 0 means that no mask does.
uint32_t LeafLayers(const btDbvtNode& leaf) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf.data);
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) return 0;
    // The visitor tests each collider by its object's layer as it is now, so that is what counts here.
    if (tag->collider) return LayerMask::Of(tag->collider->collider->Object().Layer());
    uint32_t layers = 0;
    if (tag->body) {
        for (const ColliderRecord* solid : tag->body->solids)
            layers |= LayerMask::Of(solid->collider->Object().Layer());
    }
    return layers;
}

// Lays out a branch in the order of Bullet's ray walk, which takes a node's second child before its first. `known` is
// an earlier layout whose leaves' layers still hold: a leaf found at the same place, for the same proxy, keeps them.
uint32_t Lay(const btDbvtNode& node, std::vector<RayCaster::FlatNode>& flat,
             const std::vector<RayCaster::FlatNode>* known) {
    // An index rather than a reference, because the recursive calls below grow flat and may move
    // its elements.
    const size_t index = flat.size();
    flat.push_back({{node.volume.Mins(), node.volume.Maxs()}, node.isleaf() ? &node : nullptr, nullptr, 0, 0});
    uint32_t layers = 0;
    if (node.isinternal()) {
        layers = Lay(*node.childs[1], flat, known) | Lay(*node.childs[0], flat, known);
    } else if (known && index < known->size() && (*known)[index].leaf == &node && (*known)[index].proxy == node.data) {
        layers = (*known)[index].layers;
    } else {
        layers = LeafLayers(node);
    }
    RayCaster::FlatNode& laid = flat[index];
    laid.proxy = node.isleaf() ? node.data : nullptr;
    laid.layers = layers;
    // The first index past this branch. A root with two leaves gets skip 3, and its leaves get 2
    // and 3.
    laid.skip = static_cast<uint32_t>(flat.size());
    return layers;
}

// Visits the layout without a stack: the next index goes down into a branch, and skip jumps over
// it. A missed root of three nodes sets i to 3, which ends the walk. Hits already found do not
// shorten `length`; they only tighten the visitor's shape tests.
void Walk(const std::vector<RayCaster::FlatNode>& flat, const btVector3& from, const btVector3& inverse,
          const unsigned int signs[3], btScalar length, uint32_t layerMask, Visitor& visitor) {
    size_t i = 0;
    while (i < flat.size()) {
        const RayCaster::FlatNode& node = flat[i];
        btScalar tmin = 1;
        // The same test as Bullet's walk, on the same bounds: a branch is entered exactly when Bullet enters it.
        if ((node.layers & layerMask) == 0 || !btRayAabb2(from, inverse, signs, node.bounds, tmin, 0, length)) {
            i = node.skip;
            continue;
        }
        if (node.leaf) visitor.Process(node.leaf);
        ++i;
    }
}

void Cast(const Ray& ray, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
          const std::array<const std::vector<RayCaster::FlatNode>*, 2>& trees, Visitor& visitor) {
    // Only the walk over the bounds is cut to kFarthest; the visitor keeps the caller's own
    // distance.
    const btScalar length = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBullet(ray.origin);
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        // The box test multiplies by inverse directions, so a zero component gets a huge number in
        // place of a division by zero. Direction (0, 0, -1) gives signs (0, 0, 1); a sign picks
        // which side of the box the ray meets first on that axis.
        inverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0 ? 1 : 0;
    }
    for (const std::vector<RayCaster::FlatNode>* tree : trees)
        Walk(*tree, from, inverse, signs, length, layerMask, visitor);
}

}  // namespace

// Returns the layout of one tree, laying it out again only if its key differs from that of the
// last call. The reference points into _flat, so a later call for the same tree may change what it
// shows.
const std::vector<RayCaster::FlatNode>& RayCaster::Flat(size_t tree) {
    // The broadphase's two trees: moving proxies, and those that have stood still for a while.
    const btDbvt& bullet = _scene.Broadphase().m_sets[tree];
    const Key key{tree == 0 ? _scene.ProxyEpoch() : _scene.Steps(), bullet.m_leaves, _scene.ProxySetEpoch(),
                  SceneObject::LayerChanges()};
    std::vector<FlatNode>& flat = _flat[tree];
    if (_flatKey[tree] == key) return flat;
    // With the same proxies on the same layers, a leaf's layers can be taken over from the last layout.
    const bool layersHold = _flatKey[tree].proxySet == key.proxySet && _flatKey[tree].renames == key.renames;
    // The old layout moves to _spare, where Lay can read its layers while it fills flat, and the
    // spare's storage is reused instead of allocated anew.
    std::swap(flat, _spare);
    flat.clear();
    if (bullet.m_root) Lay(*bullet.m_root, flat, layersHold ? &_spare : nullptr);
    _flatKey[tree] = key;
    return flat;
}

std::optional<RaycastHit> RayCaster::Closest(const Ray& ray, float maxDistance, uint32_t layerMask,
                                             QueryTriggers triggers) {
    // Must come before Flat, since waiting changes can alter the trees and the records that the
    // layouts point to.
    _scene.Flush();
    const auto direction = UnitDirection(ray, maxDistance);
    if (!direction) return std::nullopt;
    Visitor visitor(ray.origin, *direction, maxDistance, layerMask, triggers, nullptr);
    Cast(ray, *direction, maxDistance, layerMask, {&Flat(0), &Flat(1)}, visitor);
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
    Cast(ray, *direction, maxDistance, layerMask, {&Flat(0), &Flat(1)}, visitor);
    // Hits were appended in tree order, so they are sorted by distance, then serial, before being
    // turned into results.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.Before(b); });
    hits.reserve(found.size());
    for (const Found& one : found) hits.push_back(MakeHit(ray, *direction, one));
    return hits;
}

}  // namespace platform
