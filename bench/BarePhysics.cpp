// The race against the bare physics it stands on. Each iteration plays one race of a stage through the project, as
// `skydash play` does, and records it: every collision object in the Bullet world when the race starts (its shape,
// pose, layer and kind), every moving object's pose and velocity at each physics step, and every ray the game casts
// (origin, direction, length, mask). The recording is then replayed through Bullet alone: its own world, broadphase,
// solver and `rayTest`, the same bodies put where the race had them, the same rays, the same steps. The two are
// timed in the same iteration, one after the other, so their ratio holds on a loaded machine.
// Counters: µs per physics step of the whole game (every frame's work of the race, divided by its steps), of the
// bare replay, their ratio, the steps and rays per race, and virtual seconds per wall second of the race (its
// physics steps of 0.02 s over the wall time from its first step to its end).
// Run from the repository root: the run reads the content folder.

#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/RaceSession.h"
#include "bench/support/Timing.h"
#include "game/race/flow/GameController.h"
#include "platform/loop/Host.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/BootedRun.h"

namespace {

struct RecordedRay {
    btVector3 from;
    btVector3 to;
    int mask;
};

struct Motion {
    size_t object;
    btTransform pose;
    btVector3 linear;
    btVector3 angular;
};

// A step's moves (the objects whose pose or velocity changed since the step before) and rays, as the ends of its
// runs in the recording's flat lists: the recorder runs inside the timed race, so it allocates as little as it can.
struct RecordedStep {
    size_t movesEnd = 0;
    size_t raysEnd = 0;
};

struct RecordedObject {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> children;  // a compound's
    btTransform pose;
    int layers = 0;        // the layers of its colliders, as bits
    bool dynamic = false;  // a rigid body that moves by itself
    btScalar inverseMass = 0;
    int flags = 0;
    int activation = 0;
    btScalar friction = 0;
    btVector3 gravity{0, 0, 0};
    btVector3 linearFactor{1, 1, 1};
    btVector3 angularFactor{1, 1, 1};
    btScalar linearDamping = 0;
    btScalar angularDamping = 0;
};

struct Recording {
    std::vector<RecordedObject> objects;
    std::vector<RecordedStep> steps;
    std::vector<Motion> moves;
    std::vector<RecordedRay> rays;
};

int LayersOf(const btCollisionObject& object) {
    const auto* tag = static_cast<const platform::ObjectTag*>(object.getUserPointer());
    if (!tag) return 0;
    if (tag->collider) return 1 << tag->collider->layer;
    int layers = 0;
    if (tag->body) {
        for (const platform::ColliderRecord* solid : tag->body->solids) layers |= 1 << solid->layer;
    }
    return layers;
}

std::unique_ptr<btCollisionShape> Copy(const btCollisionShape& shape,
                                       std::vector<std::unique_ptr<btCollisionShape>>& children) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            copy = std::make_unique<btBoxShape>(box.getHalfExtentsWithMargin());
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btScalar radius = capsule.getRadius();
            const btScalar height = capsule.getHalfHeight() * 2;
            if (capsule.getUpAxis() == 0) {
                copy = std::make_unique<btCapsuleShapeX>(radius, height);
            } else if (capsule.getUpAxis() == 2) {
                copy = std::make_unique<btCapsuleShapeZ>(radius, height);
            } else {
                copy = std::make_unique<btCapsuleShape>(radius, height);
            }
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            auto made = std::make_unique<btCompoundShape>(true, compound.getNumChildShapes());
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                // A child's own children (a compound inside a compound) are kept with the rest.
                std::unique_ptr<btCollisionShape> child = Copy(*compound.getChildShape(i), children);
                made->addChildShape(compound.getChildTransform(i), child.get());
                children.push_back(std::move(child));
            }
            copy = std::move(made);
            break;
        }
        default:
            copy = std::make_unique<btSphereShape>(btScalar(0.5));
            break;
    }
    copy->setMargin(shape.getMargin());
    return copy;
}

// Records one race of the stage as the game plays it; the wall seconds of the race (from its start to its end)
// and its physics steps come back with it.
class Recorder {
public:
    Recorder(platform::Host& host, Recording& recording) : _host(host), _recording(recording) {
        // Room for a long race, its pages touched now, before the race's time runs.
        Prepare(_recording.steps, 1 << 12);
        Prepare(_recording.moves, 1 << 15);
        Prepare(_asked, 1 << 17);
        _stepHook = host.AddHook(
            platform::FramePhase::PhysicsStep, [this] { OnStep(); }, "bare physics recorder");
        platform::PhysicsWorld::Current().SetRayObserver(
            [this](const platform::Ray& ray, float maxDistance, uint32_t mask) {
                if (!_recording.steps.empty() && _racing) Ray(ray, maxDistance, mask);
            });
    }
    ~Recorder() {
        _host.RemoveHook(_stepHook);
        platform::PhysicsWorld::Current().SetRayObserver(nullptr);
        _recording.rays.reserve(_asked.size());
        for (const AskedRay& asked : _asked) {
            const float length = std::min(asked.maxDistance, 1e6f);
            const glm::vec3 to = asked.ray.origin + glm::normalize(asked.ray.direction) * length;
            const glm::vec3& from = asked.ray.origin;
            _recording.rays.push_back(
                {btVector3(from.x, from.y, from.z), btVector3(to.x, to.y, to.z), static_cast<int>(asked.mask)});
        }
    }

    // Wall seconds from the race's first physics step to the first step after its end.
    double RaceSeconds() const { return _raceSeconds; }

private:
    template <class T>
    static void Prepare(std::vector<T>& list, size_t count) {
        list.resize(count);
        list.clear();
    }

    void OnStep() {
        const GameController* game = GameController::Instance();
        const bool racing = game && game->IsInGame();
        if (racing && !_racing && !_begun) _begun = std::chrono::steady_clock::now();
        if (!racing && _racing && _begun) _raceSeconds = bench::SecondsSince(*_begun);
        _racing = racing;
        if (!_racing || _raceSeconds > 0) return;
        platform::BulletScene& scene = platform::PhysicsWorld::Current().Bullet();
        if (_recording.objects.empty()) Capture(scene);
        // The step before ends where this one begins.
        _recording.steps.push_back({_recording.moves.size(), _asked.size()});
        for (size_t i = 0; i < _tracked.size(); ++i) {
            const btCollisionObject& object = *_tracked[i];
            const btRigidBody* body = btRigidBody::upcast(&object);
            Motion motion{i, object.getWorldTransform(), body ? body->getLinearVelocity() : btVector3(0, 0, 0),
                          body ? body->getAngularVelocity() : btVector3(0, 0, 0)};
            Motion& last = _last[i];
            if (motion.pose == last.pose && motion.linear == last.linear && motion.angular == last.angular) continue;
            last = motion;
            _recording.moves.push_back(motion);
            _recording.steps.back().movesEnd = _recording.moves.size();
        }
    }

    void Capture(platform::BulletScene& scene) {
        struct Collect : btDbvt::ICollide {
            std::vector<const btCollisionObject*>* found;
            void Process(const btDbvtNode* leaf) override {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
                found->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
        } collect;
        collect.found = &_tracked;
        for (btDbvt& tree : scene.Broadphase().m_sets) btDbvt::enumLeaves(tree.m_root, collect);
        for (const btCollisionObject* object : _tracked) {
            RecordedObject& copy = _recording.objects.emplace_back();
            copy.shape = Copy(*object->getCollisionShape(), copy.children);
            copy.pose = object->getWorldTransform();
            copy.layers = LayersOf(*object);
            copy.flags = object->getCollisionFlags();
            copy.activation = object->getActivationState();
            copy.friction = object->getFriction();
            if (const btRigidBody* body = btRigidBody::upcast(object)) {
                copy.inverseMass = body->getInvMass();
                copy.dynamic = !object->isStaticOrKinematicObject();
                copy.gravity = body->getGravity();
                copy.linearFactor = body->getLinearFactor();
                copy.angularFactor = body->getAngularFactor();
                copy.linearDamping = body->getLinearDamping();
                copy.angularDamping = body->getAngularDamping();
            }
            _last.push_back({0, copy.pose, btVector3(0, 0, 0), btVector3(0, 0, 0)});
        }
    }

    // Kept as asked: the ray's end is worked out once the race is over, outside its time.
    void Ray(const platform::Ray& ray, float maxDistance, uint32_t mask) {
        _asked.push_back({ray, maxDistance, mask});
        _recording.steps.back().raysEnd = _asked.size();
    }

    platform::Host& _host;
    Recording& _recording;
    platform::Host::HookId _stepHook{};
    bool _racing = false;
    std::optional<std::chrono::steady_clock::time_point> _begun;
    double _raceSeconds = 0;
    std::vector<const btCollisionObject*> _tracked;
    std::vector<Motion> _last;
    struct AskedRay {
        platform::Ray ray;
        float maxDistance;
        uint32_t mask;
    };
    std::vector<AskedRay> _asked;  // the race's rays, in _recording.rays once the recorder ends
};

// The recording through Bullet alone, set up as the game's world is (no forced bounds updates, split impulses, the
// recorded activation states, gravity and damping per body, the tree of standing proxies rebuilt now and then);
// returns the wall seconds of its steps.
double Replay(const Recording& recording) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_splitImpulse = true;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const RecordedObject& recorded : recording.objects) {
        if (recorded.dynamic) {
            btVector3 inertia(0, 0, 0);
            const btScalar mass = recorded.inverseMass > 0 ? 1 / recorded.inverseMass : 1;
            recorded.shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, recorded.shape.get(), inertia);
            info.m_startWorldTransform = recorded.pose;
            info.m_friction = recorded.friction;
            info.m_linearDamping = recorded.linearDamping;
            info.m_angularDamping = recorded.angularDamping;
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(recorded.flags);
            body->setLinearFactor(recorded.linearFactor);
            body->setAngularFactor(recorded.angularFactor);
            body->forceActivationState(recorded.activation);
            world.addRigidBody(body.get(), recorded.layers, -1);
            body->setGravity(recorded.gravity);
            objects.push_back(std::move(body));
        } else {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(recorded.shape.get());
            object->setWorldTransform(recorded.pose);
            object->setCollisionFlags(recorded.flags);
            object->setFriction(recorded.friction);
            object->forceActivationState(recorded.activation);
            world.addCollisionObject(object.get(), recorded.layers, -1);
            objects.push_back(std::move(object));
        }
    }
    size_t hits = 0;
    int sinceBalance = 0;
    const auto begun = std::chrono::steady_clock::now();
    size_t move = 0;
    size_t cast = 0;
    for (const RecordedStep& step : recording.steps) {
        for (; move < step.movesEnd; ++move) {
            const Motion& motion = recording.moves[move];
            btCollisionObject& object = *objects[motion.object];
            object.setWorldTransform(motion.pose);
            if (btRigidBody* body = btRigidBody::upcast(&object); body && !body->isStaticOrKinematicObject()) {
                body->setLinearVelocity(motion.linear);
                body->setAngularVelocity(motion.angular);
            } else {
                world.updateSingleAabb(&object);
            }
        }
        for (; cast < step.raysEnd; ++cast) {
            const RecordedRay& ray = recording.rays[cast];
            btCollisionWorld::ClosestRayResultCallback closest(ray.from, ray.to);
            closest.m_collisionFilterGroup = -1;
            closest.m_collisionFilterMask = ray.mask;
            world.rayTest(ray.from, ray.to, closest);
            hits += closest.hasHit() ? 1 : 0;
        }
        world.stepSimulation(btScalar(0.02), 0, btScalar(0.02));
        if (++sinceBalance >= 50) {
            broadphase.m_sets[1].optimizeTopDown();
            sinceBalance = 0;
        }
    }
    const double seconds = bench::SecondsSince(begun);
    benchmark::DoNotOptimize(hits);
    for (auto& object : objects) {
        if (btRigidBody* body = btRigidBody::upcast(object.get())) {
            world.removeRigidBody(body);
        } else {
            world.removeCollisionObject(object.get());
        }
    }
    return seconds;
}

void BM_RaceAgainstBarePhysics(benchmark::State& state, int stage, app::PlayOptions::Mode mode) {
    const app::PlayOptions options = platform::testing::RaceOptions(stage, mode);
    double game = 0;
    double bare = 0;
    double steps = 0;
    double rays = 0;
    double virtualSeconds = 0;
    double objects = 0;
    double moving = 0;
    for (auto _ : state) {
        platform::testing::BootedRun run(options);
        platform::Host& host = run.Host();
        Recording recording;
        app::RaceSession session(host, options, platform::testing::Discard(), nullptr, &run.Errors());
        double seconds = 0;
        {
            Recorder recorder(host, recording);
            const app::RaceSession::Outcome outcome = session.Run(std::nullopt, std::nullopt);
            seconds = recorder.RaceSeconds();
            if (outcome != app::RaceSession::Outcome::Done || recording.steps.empty() || seconds <= 0) {
                state.SkipWithError("the race did not end");
                break;
            }
        }
        const double replay = Replay(recording);
        state.SetIterationTime(seconds);
        game += seconds;
        virtualSeconds += static_cast<double>(recording.steps.size()) * 0.02;
        bare += replay;
        steps += static_cast<double>(recording.steps.size());
        rays += static_cast<double>(recording.rays.size());
        objects = static_cast<double>(recording.objects.size());
        moving = 0;
        for (const RecordedObject& object : recording.objects) moving += object.dynamic ? 1 : 0;
    }
    if (steps <= 0) return;
    const double races = static_cast<double>(state.iterations());
    state.counters["game_us_per_step"] = game / steps * 1e6;
    state.counters["bare_us_per_step"] = bare / steps * 1e6;
    state.counters["game_vs_bare"] = game / bare;
    state.counters["steps_per_race"] = steps / races;
    state.counters["rays_per_step"] = rays / steps;
    state.counters["virtual_per_wall"] = virtualSeconds / game;
    state.counters["objects"] = objects;
    state.counters["moving"] = moving;
}

BENCHMARK_CAPTURE(BM_RaceAgainstBarePhysics, Stage2, 2, app::PlayOptions::Mode::Normal)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceAgainstBarePhysics, TutorialStage0, 0, app::PlayOptions::Mode::Normal)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceAgainstBarePhysics, Chick, 3, app::PlayOptions::Mode::Chick)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceAgainstBarePhysics, Eagle, 3, app::PlayOptions::Mode::Eagle)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
