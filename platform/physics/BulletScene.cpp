// Padded<btBoxShape> below instantiates Bullet's inline box code in this file, where GCC's flow analysis at -O3
// reports members as maybe uninitialised that Bullet does set; the warning is silenced for Bullet's headers only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "platform/physics/BulletScene.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// The friction every surface has, combined by averaging.
constexpr btScalar kFriction = 0.6f;
// Steps between rebuilds of the broadphase tree of standing proxies.
constexpr int kRebalanceSteps = 50;
// Bullet's box margin, shrunk for boxes too thin to hold it.
constexpr btScalar kBoxMargin = 0.04f;

// Replaces Bullet's default, which multiplies the two: surfaces of 0.6 would then rub with 0.36,
// while the average stays 0.6.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// The children of a compound body each carry their collider's layer; Bullet asks here before it pairs them.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    // Build() stores the record on each collider's shape. A shape without one, such as a body's
    // placeholder sphere, is let through here.
    const auto* first = static_cast<const ColliderRecord*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderRecord*>(b->getUserPointer());
    if (!first || !second) return true;
    return first->scene->MayTouch(*first, *second);
}

// Decides which pairs the broadphase may keep, from the ObjectTag each Bullet object carries. An
// object without a tag is paired with nothing.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletScene& scene) : _scene(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        const auto* tagA = static_cast<const ObjectTag*>(first->getUserPointer());
        const auto* tagB = static_cast<const ObjectTag*>(second->getUserPointer());
        return tagA && tagB && _scene.MayInteract(*tagA, *tagB);
    }

private:
    const BulletScene& _scene;
};

// Bullet drops a compound child's contact as soon as the child's bounds stop overlapping the other shape's, and
// bounds are exact: a body resting on a floor, a hair above it, would lose its contact every few steps (and fall,
// and touch again). Padding the bounds of every shape keeps resting contacts.
constexpr btScalar kBoundsPadding = 0.02f;

template <class Shape>
class Padded final : public Shape {
public:
    using Shape::Shape;
    // Only the bounds grow, by 0.02 on each side: an unrotated box 1 wide reports 1.04. The
    // surface that contacts are computed from keeps its size.
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override {
        Shape::getAabb(transform, min, max);
        const btVector3 padding(kBoundsPadding, kBoundsPadding, kBoundsPadding);
        min -= padding;
        max += padding;
    }
};

std::unique_ptr<btCollisionShape> MakeShape(const ShapeSize& size) {
    switch (size.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<Padded<btBoxShape>>(ToBullet(size.halfExtents));
            const float thinnest = std::min({size.halfExtents.x, size.halfExtents.y, size.halfExtents.z});
            // A half extent of 0.5 keeps the margin of 0.04, while one of 0.01 gets 0.005, so the
            // margin stays within the thinnest side.
            box->setMargin(std::min(kBoxMargin, thinnest * 0.5f));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<Padded<btSphereShape>>(size.radius);
        case ShapeKind::Capsule: {
            // Bullet measures a capsule between the centres of its end spheres, without the caps:
            // half segment 0.5 and radius 0.25 give length 1 and a capsule 1.5 long.
            const btScalar length = size.halfSegment * 2;
            if (size.axis == 0) return std::make_unique<Padded<btCapsuleShapeX>>(size.radius, length);
            if (size.axis == 2) return std::make_unique<Padded<btCapsuleShapeZ>>(size.radius, length);
            return std::make_unique<Padded<btCapsuleShape>>(size.radius, length);
        }
    }
    return nullptr;
}

Pose TransformPose(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

btVector3 Factors(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    // Bullet multiplies by these factors, so 0 locks an axis and 1 leaves it free. Freezing x
    // alone gives (0, 1, 1).
    return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
            HasAny(constraints, z) ? 0.0f : 1.0f};
}

// Bullet damps by (1 - d)^step; this d gives the factor max(0, 1 - drag * step) per step.
btScalar DampingFor(float drag, double step) {
    // The step is 0 for a body built before any step has set it; returning here also avoids the
    // division by it below.
    if (drag <= 0 || step <= 0) return 0;
    const double factor = std::max(0.0, 1.0 - drag * step);
    // Drag 2 at a step of 0.02 gives the factor 0.96, and d = 1 - 0.96^50, about 0.87; Bullet's (1
    // - d)^0.02 then yields 0.96 again. When drag * step reaches 1, d is 1 and the body stops.
    return static_cast<btScalar>(1.0 - std::pow(factor, 1.0 / step));
}

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    std::erase(list, value);
}

}  // namespace

BulletScene::BulletScene() {
    // Process-wide Bullet hooks; every world installs the same ones.
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gCalculateCombinedFrictionCallback = &AverageFriction;

    // The world only borrows the parts made here and holds plain pointers to them, so each must
    // outlive it.
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    // Gravity is set body by body (the gravity switch); static boxes get their bounds updated when they move.
    _world->setGravity(btVector3(0, 0, 0));
    _world->setForceUpdateAllAabbs(false);
    // Every overlap is pushed apart by position alone. Bullet's default turns shallow overlaps into velocity, which a
    // body without gravity keeps: a runner frozen on the floor whose collider grew drifted up for good.
    _world->getSolverInfo().m_splitImpulse = true;
    // Bullet counts an overlap as a negative distance and splits the impulse for those at or below
    // the threshold. Its default is slightly negative and leaves shallow overlaps out; 0 takes in
    // all of them.
    _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
}

// Clears both back pointers of every component, so one that outlives the scene holds no dangling
// record. Bodies leave before colliders because their compounds point at the colliders' shapes.
BulletScene::~BulletScene() {
    // Normally empty by now (components leave in OnDisable); whatever remains leaves before the world goes.
    for (auto& body : _bodies) {
        TakeOut(*body);
        body->rigidbody->_record = nullptr;
        body->rigidbody->_scene = nullptr;
    }
    for (auto& record : _colliders) {
        if (record->object) _world->removeCollisionObject(record->object.get());
        NoteNewProxies();
        record->collider->_record = nullptr;
        record->collider->_scene = nullptr;
    }
    _bodies.clear();
    _colliders.clear();
}

// ---- registration -------------------------------------------------------------------------------------------------

void BulletScene::Register(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->scene = this;
    record->serial = ++_nextSerial;
    collider._record = record.get();
    collider._scene = this;
    _colliders.push_back(std::move(record));
    // The record is only listed here. Flush() makes its shape and finds its body, so many
    // registrations in a row cost one rebuild.
    _dirty = true;
}

void BulletScene::Unregister(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (!record) return;
    // A solid's shape is a child of its body's compound, so the body has to leave the world before
    // the record frees that shape. The next flush then builds the body without it. A static
    // collider or a trigger has its own Bullet object, and removing that is enough.
    if (record->InCompound()) {
        TakeOut(*record->owner);
        EraseValue(record->owner->solids, record);
        _dirty = true;
    } else if (record->object) {
        _world->removeCollisionObject(record->object.get());
        NoteNewProxies();
        if (record->owner) EraseValue(record->owner->triggers, record);
    }
    collider._record = nullptr;
    collider._scene = nullptr;
    std::erase_if(_colliders, [record](const auto& r) { return r.get() == record; });
}

void BulletScene::ColliderChanged(Collider& collider) {
    if (!collider._record) return;
    // The flag makes Flush() rebuild the collider even though it is built and its owner is the
    // same.
    collider._record->changed = true;
    _dirty = true;
}

void BulletScene::Register(Rigidbody& rigidbody) {
    auto body = std::make_unique<BodyRecord>();
    body->rigidbody = &rigidbody;
    body->tag.body = body.get();
    rigidbody._record = body.get();
    rigidbody._scene = this;
    _bodies.push_back(std::move(body));
    // Colliders at or below this object may so far be static or belong to a body further up; the
    // flush finds their owner again.
    _dirty = true;
}

void BulletScene::Unregister(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    if (!body) return;
    if (body->body) {
        // The velocities live in the Bullet body, which goes with the record. Copied to the
        // component, they give BuildBody() its starting values if the component registers again.
        rigidbody._velocity = FromBullet(body->body->getLinearVelocity());
        rigidbody._angularVelocity = FromBullet(body->body->getAngularVelocity());
    }
    TakeOut(*body);
    // Its colliders stay registered; the next flush makes them static or gives them to a body further up.
    for (ColliderRecord* solid : body->solids) {
        solid->owner = nullptr;
        solid->built = false;
        solid->childIndex = -1;
        // The shape can be freed because TakeOut() has already removed the body whose compound
        // points at it.
        solid->shape.reset();
    }
    for (ColliderRecord* trigger : body->triggers) {
        trigger->owner = nullptr;
        // Unlike a solid, a trigger keeps its Bullet object in the world until the flush tears it
        // down, so it is marked as changed, not as unbuilt. The owner is cleared now because its
        // record is freed below and Teardown() would otherwise reach into it.
        trigger->changed = true;
    }
    rigidbody._record = nullptr;
    rigidbody._scene = nullptr;
    std::erase_if(_bodies, [body](const auto& b) { return b.get() == body; });
    _dirty = true;
}

void BulletScene::BodyChanged(Rigidbody& rigidbody) {
    if (!rigidbody._record) return;
    // The Bullet body itself is kept, so its velocity carries over to the rebuild.
    TakeOut(*rigidbody._record);
    _dirty = true;
}

void BulletScene::Teleport(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    // A body outside the world needs nothing here: BuildBody() reads the transform when it goes
    // back in.
    if (body && body->inWorld) TakeUpTeleport(*body);
}

bool BulletScene::TakesPart(const Collider& collider) {
    return collider._record != nullptr && !collider.IsDestroyPending();
}

BodyRecord* BulletScene::RecordOf(const Rigidbody& rigidbody) {
    return rigidbody._record;
}

// ---- structure ----------------------------------------------------------------------------------------------------

BodyRecord* BulletScene::FindOwner(const Collider& collider) const {
    // Walks from the collider's own object to the root, and the nearest body registered with this
    // scene wins. An unregistered Rigidbody is passed over, so its colliders go to one further up,
    // or become static when the result is null.
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            const auto* rigidbody = dynamic_cast<const Rigidbody*>(&object->ComponentAt(i));
            if (rigidbody && rigidbody->_record && rigidbody->_scene == this) return rigidbody->_record;
        }
    }
    return nullptr;
}

void BulletScene::Flush() {
    if (_layers.Version() != _filteredVersion) _dirty = true;
    if (!_dirty) return;
    // Cleared before the work, because building can find another change, as PlaceStandalone() does
    // when a trigger's size differs, and that mark has to last until the next flush.
    _dirty = false;
    // First decide, then take every body whose compound changes out of the world (its compound still points at
    // the old child shapes), then rebuild.
    std::vector<std::pair<ColliderRecord*, BodyRecord*>> rebuild;
    for (auto& record : _colliders) {
        BodyRecord* owner = FindOwner(*record->collider);
        // Left alone only if it is built, unmarked and still under the same body.
        if (record->built && !record->changed && owner == record->owner) continue;
        rebuild.emplace_back(record.get(), owner);
        // The old body loses a child and the new one gains one, so both compounds change. A
        // trigger is not part of a compound, so gaining one leaves its body in the world.
        if (record->InCompound()) TakeOut(*record->owner);
        if (owner && !record->collider->IsTrigger()) TakeOut(*owner);
    }
    for (auto& [record, owner] : rebuild) {
        Teardown(*record);
        record->owner = owner;
        Build(*record);
    }
    // Bodies come after all colliders, since a compound is put together from finished shapes and
    // final owners.
    for (auto& body : _bodies) {
        if (!body->built) BuildBody(*body);
    }
    if (_layers.Version() != _filteredVersion) Refilter();
}

void BulletScene::Teardown(ColliderRecord& record) {
    // A collider with its own object is a static one or a trigger; otherwise it is a child of a
    // compound, whose body Flush() has already taken out of the world.
    if (record.object) {
        _world->removeCollisionObject(record.object.get());
        NoteNewProxies();
        if (record.owner) EraseValue(record.owner->triggers, &record);
        record.object.reset();
    } else if (record.built && record.owner) {
        EraseValue(record.owner->solids, &record);
    }
    record.shape.reset();
    record.built = false;
    record.childIndex = -1;
}

void BulletScene::Build(ColliderRecord& record) {
    Collider& collider = *record.collider;
    SceneObject& object = collider.Object();
    const glm::mat4 matrix = object.GetTransform().LocalToWorldMatrix();
    const Placement placement = ShapeGeometry::Place(matrix, collider.Center());
    record.size = collider.SizeFor(placement.scale);
    record.trigger = collider.IsTrigger();
    record.layer = object.Layer();
    record.shape = MakeShape(record.size);
    record.shape->setUserPointer(&record);
    // The tag names a collider only when it has its own Bullet object. A compound child is found
    // through its body's tag and its child index.
    record.tag = {};
    record.checkedVersion = record.checkedBodyVersion = 0;
    if (record.owner && !record.trigger) {
        // The collider's pose as seen from the body: without rotation, a body at x 10 and a
        // collider at x 12 give a local x of 2.
        record.local = TransformPose(record.owner->rigidbody->GetTransform()).Inverse() * placement.pose;
        record.owner->solids.push_back(&record);
    } else {
        record.tag.collider = &record;
        auto standalone = std::make_unique<btCollisionObject>();
        standalone->setCollisionShape(record.shape.get());
        standalone->setWorldTransform(ToBullet(placement.pose));
        standalone->setFriction(kFriction);
        standalone->setRestitution(0);
        // An owner here means a trigger that follows a body, which moves and so is kinematic.
        // Solids without a body and triggers without one are static.
        int flags = record.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        standalone->setCollisionFlags(flags);
        // A static object never wakes, so the world skips it when it refreshes bounds; one that follows a body does.
        standalone->forceActivationState(record.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        // Tag, owner, trigger flag and layer must be set before the object joins the world,
        // because adding it already asks PairFilter about overlaps.
        standalone->setUserPointer(&record.tag);
        record.object = std::move(standalone);
        record.matrix = matrix;
        record.worldVersion = object.GetTransform().WorldVersion();
        record.pose = placement.pose;
        _world->addCollisionObject(record.object.get());
        NoteNewProxies();
        if (record.owner) record.owner->triggers.push_back(&record);
    }
    record.built = true;
    record.changed = false;
}

// Ends membership in the world but keeps the Bullet body and its velocities; a second call changes
// nothing in the world. Clearing `built` makes Flush() put the body back, but only if _dirty is
// set, which is left to the caller.
void BulletScene::TakeOut(BodyRecord& body) {
    if (body.inWorld) _world->removeRigidBody(body.body.get());
    NoteNewProxies();
    body.inWorld = false;
    body.built = false;
}

void BulletScene::BuildBody(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    // A fixed order, so that child indices do not depend on the order in which colliders happened
    // to be rebuilt.
    std::sort(body.solids.begin(), body.solids.end(), [](const ColliderRecord* a, const ColliderRecord* b) {
        return a->collider->Sequence() < b->collider->Sequence();
    });
    // Replaces the old compound while the Bullet body may still point at it. That works only
    // because the body is out of the world until its shape is set below.
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.solids.size()));
    for (size_t i = 0; i < body.solids.size(); ++i) {
        body.compound->addChildShape(ToBullet(body.solids[i]->local), body.solids[i]->shape.get());
        // Must equal the position in `solids`: ColliderOf() uses Bullet's child index to look up
        // this list.
        body.solids[i]->childIndex = static_cast<int>(i);
    }
    btCollisionShape* shape = body.compound.get();
    if (body.solids.empty()) {
        // Bullet needs a shape even for a body without solids, and the small sphere also gives it
        // an inertia. MayInteract() keeps such a body from touching anything.
        if (!body.placeholder) body.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = body.placeholder.get();
    }
    const bool created = !body.body;
    if (created) {
        // No motion state: poses are written to and read from the Bullet body directly.
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody._mass, nullptr, shape);
        body.body = std::make_unique<btRigidBody>(info);
    } else {
        body.body->setCollisionShape(shape);
    }
    btRigidBody& bt = *body.body;
    body.kinematic = rigidbody._isKinematic;
    // Both flags are cleared first because a body may have switched between kinematic and dynamic
    // since it was last built.
    int flags =
        bt.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bt.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    if (!body.kinematic) shape->calculateLocalInertia(rigidbody._mass, inertia);
    // Bullet takes mass 0 as infinite, so contacts cannot push a kinematic body.
    bt.setMassProps(body.kinematic ? 0 : rigidbody._mass, inertia);
    // Without this flag addRigidBody() would overwrite the body's own gravity with the world's,
    // which is zero.
    bt.setFlags(bt.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The body never sleeps, so velocities and forces set later take effect without waking it.
    bt.forceActivationState(DISABLE_DEACTIVATION);
    bt.setFriction(kFriction);
    bt.setRestitution(0);
    const Pose pose = TransformPose(rigidbody.GetTransform());
    const btTransform transform = ToBullet(pose);
    bt.setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from the way between this pose and the current
    // one. Setting both alike keeps a rebuild from looking like a movement.
    bt.setInterpolationWorldTransform(transform);
    bt.updateInertiaTensor();
    // The synced values record the pose Bullet was last given; TakeUpTeleport() compares the
    // transform with them to notice a move made from outside.
    body.syncedPosition = pose.position;
    body.syncedRotation = pose.rotation;
    body.syncedVersion = rigidbody.GetTransform().WorldVersion();
    if (body.kinematic) {
        bt.setLinearVelocity(btVector3(0, 0, 0));
        bt.setAngularVelocity(btVector3(0, 0, 0));
    } else if (created) {
        bt.setLinearVelocity(ToBullet(rigidbody.LockLinear(rigidbody._velocity)));
        bt.setAngularVelocity(ToBullet(rigidbody.LockAngular(rigidbody._angularVelocity)));
    }
    bt.setInterpolationLinearVelocity(bt.getLinearVelocity());
    bt.setInterpolationAngularVelocity(bt.getAngularVelocity());
    ApplyParameters(body, _lastStep);
    bt.setUserPointer(&body.tag);
    _world->addRigidBody(&bt);
    NoteNewProxies();
    body.inWorld = true;
    body.built = true;
    PlaceTriggers(body);
}

void BulletScene::Refilter() {
    btCollisionObjectArray& objects = _world->getCollisionObjectArray();
    // Refreshing makes each proxy again, which drops its pairs and asks the filter anew. Pairs
    // already cached would otherwise outlive a change of the layer rules.
    for (int i = 0; i < objects.size(); ++i) _world->refreshBroadphaseProxy(objects[i]);
    NoteNewProxies();
    _filteredVersion = _layers.Version();
}

// ---- transforms ---------------------------------------------------------------------------------------------------

bool BulletScene::PlaceStandalone(ColliderRecord& record, const glm::mat4& matrix) {
    const Placement placement = ShapeGeometry::Place(matrix, record.collider->Center());
    // A different scale needs a different shape, not just another pose. The collider is marked for
    // the next flush, and false tells the caller that nothing was moved.
    if (record.collider->SizeFor(placement.scale) != record.size) {
        record.changed = true;
        _dirty = true;
        return false;
    }
    record.matrix = matrix;
    record.worldVersion = record.collider->Object().GetTransform().WorldVersion();
    record.pose = placement.pose;
    record.object->setWorldTransform(ToBullet(placement.pose));
    // The world does not refresh the bounds of static objects by itself, so a moved one would
    // still be found at its old place.
    _world->updateSingleAabb(record.object.get());
    ++_proxyEpoch;
    return true;
}

void BulletScene::PlaceTriggers(BodyRecord& body) {
    for (ColliderRecord* trigger : body.triggers) {
        const Transform& transform = trigger->collider->Object().GetTransform();
        // The version is the cheap test; the matrix decides, as a version can change while the
        // object stays where it was.
        if (transform.WorldVersion() == trigger->worldVersion) continue;
        const glm::mat4 matrix = transform.LocalToWorldMatrix();
        if (matrix != trigger->matrix) PlaceStandalone(*trigger, matrix);
    }
}

void BulletScene::TakeUpTeleport(BodyRecord& body) {
    const Transform& transform = body.rigidbody->GetTransform();
    const uint64_t version = transform.WorldVersion();
    if (version == body.syncedVersion) return;
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The transform was touched but the pose is the same, for instance after a change of scale.
    // Noting the version spares the comparison next time.
    if (position == body.syncedPosition && rotation == body.syncedRotation) {
        body.syncedVersion = version;
        return;
    }
    // Both the pose and the pose the step starts from move, so a kinematic body jumps rather than sweeps.
    const btTransform moved(ToBullet(rotation), ToBullet(position));
    body.body->setWorldTransform(moved);
    body.body->setInterpolationWorldTransform(moved);
    // The inertia in world space depends on the rotation. The velocity is left alone, so a
    // teleported body keeps its speed.
    body.body->updateInertiaTensor();
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    body.syncedVersion = version;
    _world->updateSingleAabb(body.body.get());
    ++_proxyEpoch;
    PlaceTriggers(body);
}

void BulletScene::SyncAll() {
    // The first flush builds what is missing, so that the loops below compare against finished
    // records; the last one rebuilds those whose size they find changed.
    Flush();
    for (auto& record : _colliders) {
        if (!record->object) continue;
        const SceneObject& object = record->collider->Object();
        const Transform& transform = object.GetTransform();
        if (transform.WorldVersion() != record->worldVersion) {
            const glm::mat4 matrix = transform.LocalToWorldMatrix();
            if (matrix == record->matrix) {
                record->worldVersion = transform.WorldVersion();
            } else if (!PlaceStandalone(*record, matrix)) {
                // Skipping the layer check loses nothing, as the rebuild in the closing flush
                // reads the layer again.
                continue;
            }
        }
        // MayInteract() uses the layer stored in the record, and cached pairs were judged by the
        // old one, so the proxy is refreshed after the new layer is stored. Solids in a compound
        // need no such step, as MayTouch() reads their layer directly.
        if (object.Layer() != record->layer) {
            record->layer = object.Layer();
            _world->refreshBroadphaseProxy(record->object.get());
            NoteNewProxies();
        }
    }
    for (auto& body : _bodies) {
        if (!body->inWorld) continue;
        TakeUpTeleport(*body);
        const Pose toBody = Pose{body->syncedPosition, body->syncedRotation}.Inverse();
        bool moved = false;
        for (ColliderRecord* solid : body->solids) {
            const Transform& transform = solid->collider->Object().GetTransform();
            const uint64_t version = transform.WorldVersion();
            // The local pose depends on both transforms, so it is skipped only when neither the
            // collider's version nor the body's has changed since the last check.
            if (version == solid->checkedVersion && body->syncedVersion == solid->checkedBodyVersion) continue;
            const Placement placement = ShapeGeometry::Place(transform.LocalToWorldMatrix(), solid->collider->Center());
            if (solid->collider->SizeFor(placement.scale) != solid->size) {
                solid->changed = true;
                _dirty = true;
                continue;
            }
            solid->checkedVersion = version;
            solid->checkedBodyVersion = body->syncedVersion;
            const Pose local = toBody * placement.pose;
            // A child that merely moved along with its body comes out the same except for
            // rounding. The tolerance, which is given the distance from the body, keeps that from
            // rewriting the compound.
            if (ShapeGeometry::NearlyEqual(local, solid->local, glm::length(local.position))) continue;
            solid->local = local;
            // Passing false puts off the compound's bounds, which are then computed once after all
            // children have moved.
            body->compound->updateChildTransform(solid->childIndex, ToBullet(local), false);
            moved = true;
        }
        if (moved) {
            body->compound->recalculateLocalAabb();
            _world->updateSingleAabb(body->body.get());
            ++_proxyEpoch;
        }
    }
    Flush();
}

void BulletScene::SyncBodies() {
    Flush();
    for (auto& body : _bodies) {
        if (!body->inWorld) continue;
        // A teleport is taken up before any requested move, so the body jumps to the new place
        // first and the sweep starts from there.
        TakeUpTeleport(*body);
        Rigidbody& rigidbody = *body->rigidbody;
        // Each requested move is used once and then cleared. A kinematic body moved from x 0 to x
        // 1 with a step of 0.02 sweeps at 50 units a second.
        if (!rigidbody._movePosition && !rigidbody._moveRotation) continue;
        Transform& transform = rigidbody.GetTransform();
        if (rigidbody._movePosition) transform.SetPosition(*rigidbody._movePosition);
        if (rigidbody._moveRotation) transform.SetRotation(*rigidbody._moveRotation);
        rigidbody._movePosition.reset();
        rigidbody._moveRotation.reset();
        // Storing the pose just set keeps TakeUpTeleport() from taking this move for a teleport,
        // which would cancel the sweep.
        body->syncedPosition = transform.Position();
        body->syncedRotation = transform.Rotation();
        body->syncedVersion = transform.WorldVersion();
        // Only the pose moves, not the pose the step starts from: the step sweeps the body there.
        body->body->setWorldTransform(btTransform(ToBullet(body->syncedRotation), ToBullet(body->syncedPosition)));
        _world->updateSingleAabb(body->body.get());
        ++_proxyEpoch;
        PlaceTriggers(*body);
    }
}

// ---- stepping -----------------------------------------------------------------------------------------------------

void BulletScene::ApplyParameters(BodyRecord& body, double seconds) {
    const Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bt = *body.body;
    // Locks, gravity and drag are handed over before every step, so changing them needs no rebuild
    // of the body.
    const RigidbodyConstraints locks = rigidbody._constraints;
    bt.setLinearFactor(Factors(locks, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                               RigidbodyConstraints::FreezePositionZ));
    bt.setAngularFactor(Factors(locks, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                RigidbodyConstraints::FreezeRotationZ));
    const bool falls = rigidbody._useGravity && !body.kinematic;
    bt.setGravity(falls ? ToBullet(_gravity) : btVector3(0, 0, 0));
    // The damping needs two calls of pow(), so it is worked out again only when a drag or the step
    // length differs from last time.
    if (rigidbody._drag != body.dampedDrag || rigidbody._angularDrag != body.dampedAngularDrag ||
        seconds != body.dampedStep) {
        body.linearDamping = DampingFor(rigidbody._drag, seconds);
        body.angularDamping = DampingFor(rigidbody._angularDrag, seconds);
        body.dampedDrag = rigidbody._drag;
        body.dampedAngularDrag = rigidbody._angularDrag;
        body.dampedStep = seconds;
    }
    bt.setDamping(body.linearDamping, body.angularDamping);
}

void BulletScene::ApplyPending(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bt = *body.body;
    if (body.Dynamic()) {
        const glm::vec3 zero(0.0f);
        if (rigidbody._velocityChange != zero) {
            // setLinearVelocity() ignores the axis factors, while the force and torque calls below
            // apply them. Velocity changes are therefore locked by hand, the angular one too.
            bt.setLinearVelocity(bt.getLinearVelocity() + ToBullet(rigidbody.LockLinear(rigidbody._velocityChange)));
        }
        if (rigidbody._force != zero) bt.applyCentralForce(ToBullet(rigidbody._force));
        if (rigidbody._torque != zero) bt.applyTorque(ToBullet(rigidbody._torque));
        if (rigidbody._torqueImpulse != zero) bt.applyTorqueImpulse(ToBullet(rigidbody._torqueImpulse));
        if (rigidbody._angularVelocityChange != zero) {
            bt.setAngularVelocity(bt.getAngularVelocity() +
                                  ToBullet(rigidbody.LockAngular(rigidbody._angularVelocityChange)));
        }
    }
    // Cleared for a kinematic body as well, so that a push received meanwhile does not go off when
    // it becomes dynamic.
    rigidbody._velocityChange = rigidbody._force = rigidbody._torque = glm::vec3(0.0f);
    rigidbody._torqueImpulse = rigidbody._angularVelocityChange = glm::vec3(0.0f);
}

void BulletScene::WriteBack(BodyRecord& body) {
    Transform& transform = body.rigidbody->GetTransform();
    const Pose pose = FromBullet(body.body->getWorldTransform());
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back from the transform instead of taken from Bullet's pose: setting a world pose under
    // a parent can round it, and the exact comparison in TakeUpTeleport() would see that as a
    // teleport.
    body.syncedPosition = transform.Position();
    body.syncedRotation = transform.Rotation();
    body.syncedVersion = transform.WorldVersion();
    _world->updateSingleAabb(body.body.get());
    ++_proxyEpoch;
    PlaceTriggers(body);
}

void BulletScene::Step(double seconds) {
    // Comes first, because it flushes pending changes and takes up teleports and moves that this
    // step has to start from.
    SyncBodies();
    _lastStep = seconds;
    for (auto& body : _bodies) {
        if (!body->inWorld) continue;
        ApplyParameters(*body, seconds);
        ApplyPending(*body);
        // Taken after pending pushes and before contacts act, so it is the speed a body brings
        // into a collision. Gravity of this step is not in it yet.
        body->velocityBeforeStep = body->Dynamic() ? FromBullet(body->body->getLinearVelocity()) : glm::vec3(0.0f);
    }
    // One internal step of exactly this length: no sub-steps, no interpolation.
    _world->stepSimulation(static_cast<btScalar>(seconds), 0, static_cast<btScalar>(seconds));
    ++_proxyEpoch;
    for (auto& body : _bodies) {
        // Only dynamic bodies are written back; for a kinematic one the transform is the source
        // and Bullet follows it.
        if (body->inWorld && body->Dynamic()) WriteBack(*body);
    }
    // Proxies that stand still move into the broadphase's second tree a few steps after they last moved, one by
    // one, and Bullet reshuffles a leaf of it every step; rebuilt from the top, the tree answers a ray cast in about
    // half the time. Rebuilt when its leaves change, and once a second or so against the reshuffling.
    btDbvt& standing = _broadphase->m_sets[1];
    // The leaf count misses one proxy leaving as another joins, so the step counter also brings a
    // rebuild, at the latest after 50 steps, which is one second at a step of 0.02.
    if (standing.m_leaves != _balancedFixedLeaves || ++_stepsSinceBalance >= kRebalanceSteps) {
        standing.optimizeTopDown();
        _balancedFixedLeaves = standing.m_leaves;
        _stepsSinceBalance = 0;
    }
    ++_steps;
}

// _proxyEpoch also counts plain moves of bounds, while _proxySetEpoch is raised only here, where
// proxies may have been added, removed or made again. Either may rise without a real change, but a
// value that still matches means none was noted.
void BulletScene::NoteNewProxies() {
    ++_proxyEpoch;
    ++_proxySetEpoch;
}

// ---- lookups ------------------------------------------------------------------------------------------------------

ColliderRecord* BulletScene::ColliderOf(const btCollisionObject& object, int childIndex) {
    const auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    // The range check also covers a body on its placeholder sphere, whose list is empty. Indices
    // match `solids` only as long as the list is as BuildBody() left it.
    if (!tag->body || childIndex < 0 || childIndex >= static_cast<int>(tag->body->solids.size())) return nullptr;
    return tag->body->solids[static_cast<size_t>(childIndex)];
}

Pose BulletScene::WorldPose(const ColliderRecord& record) {
    // A collider with its own object keeps its world pose in the record. For a child of a compound
    // it is composed from Bullet's pose of the body, so it is current right after a step.
    if (record.object || !record.owner) return record.pose;
    return FromBullet(record.owner->body->getWorldTransform()) * record.local;
}

bool BulletScene::MayInteract(const ObjectTag& a, const ObjectTag& b) const {
    // A trigger counts as part of the body it follows, so it does not react to that body's own
    // solids or to its other triggers.
    const BodyRecord* bodyA = a.body ? a.body : (a.collider ? a.collider->owner : nullptr);
    const BodyRecord* bodyB = b.body ? b.body : (b.collider ? b.collider->owner : nullptr);
    // Without a body on either side nothing is paired, so a static trigger does not notice static
    // colliders.
    if (!bodyA && !bodyB) return false;
    if (bodyA == bodyB) return false;
    if ((a.body && a.body->solids.empty()) || (b.body && b.body->solids.empty())) return false;
    const bool triggerA = a.collider && a.collider->trigger;
    const bool triggerB = b.collider && b.collider->trigger;
    // Solid against solid needs something the contact can move.
    if (!triggerA && !triggerB && !(a.body && a.body->Dynamic()) && !(b.body && b.body->Dynamic())) return false;
    // Layers settle the matter here only if both sides are single colliders. The children of a
    // compound can lie on different layers, so a pair with a body passes and ChildPairAllowed()
    // decides child by child.
    if (a.collider && b.collider) return _layers.Collide(a.collider->layer, b.collider->layer);
    return true;
}

bool BulletScene::MayTouch(const ColliderRecord& a, const ColliderRecord& b) const {
    // The null test matters: two colliders without a body have equal owners, yet they do not
    // belong together.
    if (a.owner && a.owner == b.owner) return false;
    return _layers.Collide(a.collider->Object().Layer(), b.collider->Object().Layer());
}

}  // namespace platform
