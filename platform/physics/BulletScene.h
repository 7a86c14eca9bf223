#pragma once
// The Bullet side of one physics world: a Bullet object for every live collider and body, kept in step with the
// scene. Colliders and bodies register while they are enabled and active; structural changes (a collider added, a
// body's kinematic switch, a resized shape) wait for Flush, which every step and every query runs first, so the
// order in which components wake up never matters. Between flushes whatever is in the Bullet world is consistent:
// a body whose shape must change is taken out at once and comes back at the next flush.
//
// Layout: a static collider, and a trigger that follows a body, each stand alone as a btCollisionObject; a body is
// one btRigidBody whose compound shape holds its solid colliders, ordered by creation. Internal to the physics
// folder; game code uses PhysicsWorld, Physics and the components.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform {

class BulletScene;
class Collider;
class SceneObject;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

// What a Bullet collision object stands for (its user pointer).
struct ObjectTag {
    ColliderRecord* collider = nullptr;  // a collider standing alone
    BodyRecord* body = nullptr;          // a body's compound
};

struct ColliderRecord {
    Collider* collider = nullptr;
    BulletScene* scene = nullptr;
    // Order of joining the world; a collider that leaves and comes back joins anew.
    uint64_t serial = 0;
    BodyRecord* owner = nullptr;  // the body it moves with, as built
    bool built = false;
    bool changed = false;       // rebuild at the next flush
    bool trigger = false;       // as built
    int layer = 0;              // as built
    ShapeSize size;             // as built
    glm::mat4 matrix{0.0f};     // standing alone: the object's world matrix when last placed
    uint64_t worldVersion = 0;  // standing alone: the transform's WorldVersion() that matrix was read at
    Pose pose;                  // standing alone: the world pose
    Pose local;                 // in a compound: the pose in the body's frame
    int childIndex = -1;        // in a compound: the child's index
    // In a compound: the transform's WorldVersion() and the body's syncedVersion `local` was last checked against;
    // while both read the same, so would a fresh check.
    uint64_t checkedVersion = 0;
    uint64_t checkedBodyVersion = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standing alone
    ObjectTag tag;

    bool InCompound() const { return built && !object && owner; }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    bool built = false;                     // in the Bullet world with its current shape
    bool inWorld = false;                   // added to the Bullet world
    bool kinematic = false;                 // as built
    std::vector<ColliderRecord*> solids;    // the compound's children, in child order
    std::vector<ColliderRecord*> triggers;  // triggers that follow it
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
    std::unique_ptr<btRigidBody> body;
    ObjectTag tag;
    // The object's transform as last read or written, to tell a teleport from the body's own motion.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint64_t syncedVersion = 0;  // the transform's WorldVersion() the synced pose was read at
    glm::vec3 velocityBeforeStep{0.0f};
    // The damping last worked out, and from what: it costs two powers, and drag and step rarely change.
    float dampedDrag = -1.0f;
    float dampedAngularDrag = -1.0f;
    double dampedStep = -1.0;
    btScalar linearDamping = 0;
    btScalar angularDamping = 0;

    bool Dynamic() const { return !kinematic; }
};

class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // From the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ColliderChanged(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    void BodyChanged(Rigidbody& rigidbody);
    // The body's transform moved (SetPosition, SetRotation): the body follows now.
    void Teleport(Rigidbody& rigidbody);

    void Flush();
    // Every standalone collider and every body's children follow their transforms; bodies take up teleports.
    void SyncAll();
    // Only bodies take up teleports and kinematic moves (the cheap sync just before a step).
    void SyncBodies();
    // One step of `seconds`: pending forces, parameters, the simulation, and dynamic bodies written back.
    void Step(double seconds);

    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }
    LayerMatrix& Layers() { return _layers; }
    const LayerMatrix& Layers() const { return _layers; }

    // For ray casts and contact scans.
    btDbvtBroadphase& Broadphase() { return *_broadphase; }
    // Moves on whenever a broadphase proxy may have joined, left or moved (between the trees, too).
    uint64_t ProxyEpoch() const { return _proxyEpoch; }
    // Moves on whenever a proxy joins or leaves or the layers behind one may have changed.
    uint64_t ProxySetEpoch() const { return _proxySetEpoch; }
    // The steps taken: only a step adds leaves to the broadphase's tree of standing proxies or reshapes it.
    uint64_t Steps() const { return _steps; }
    btCollisionDispatcher& Dispatcher() { return *_dispatcher; }
    // The collider a contact point or a ray reached: `childIndex` picks a compound's child.
    static ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex);
    // The current world pose of a collider's shape.
    static Pose WorldPose(const ColliderRecord& record);
    // Whether two records may touch at all: not parts of one body, at least one side moving, the layers allowing.
    bool MayInteract(const ObjectTag& a, const ObjectTag& b) const;
    bool MayTouch(const ColliderRecord& a, const ColliderRecord& b) const;
    // Registered, and not waiting for its deferred destruction.
    static bool TakesPart(const Collider& collider);
    static BodyRecord* RecordOf(const Rigidbody& rigidbody);

private:
    BodyRecord* FindOwner(const Collider& collider) const;
    void Build(ColliderRecord& record);
    void Teardown(ColliderRecord& record);
    void BuildBody(BodyRecord& body);
    void TakeOut(BodyRecord& body);
    void PlaceTriggers(BodyRecord& body);
    bool PlaceStandalone(ColliderRecord& record, const glm::mat4& matrix);
    void TakeUpTeleport(BodyRecord& body);
    void ApplyParameters(BodyRecord& body, double seconds);
    void ApplyPending(BodyRecord& body);
    void WriteBack(BodyRecord& body);
    void Refilter();
    // A proxy joined, left or took other layers.
    void NoteNewProxies();

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    std::vector<std::unique_ptr<ColliderRecord>> _colliders;  // in the order they joined
    std::vector<std::unique_ptr<BodyRecord>> _bodies;         // in the order they joined
    uint64_t _nextSerial = 0;
    // Counts every call that can add, remove or move a broadphase proxy (and so move it between the trees).
    uint64_t _proxyEpoch = 0;
    // Counts the calls that can add or remove a proxy or change the layers behind it.
    uint64_t _proxySetEpoch = 0;
    uint64_t _steps = 0;
    bool _dirty = false;
    uint64_t _filteredVersion = 0;  // the layer matrix's version the pairs were filtered with
    double _lastStep = 0.02;        // the last step's length, which a body built between steps is set up for
    int _balancedFixedLeaves = 0;   // leaves of the broadphase's tree of standing proxies when last rebuilt
    int _stepsSinceBalance = 0;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    LayerMatrix _layers;
};

}  // namespace platform
