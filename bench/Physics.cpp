// One physics step of a race: 11 capsule runners on a track of 100 static boxes (ten pieces of ten, every second
// piece mirrored), each runner setting its velocity and making the seven ray casts of a running step, as the game's
// runners do. Reported per step as a ratio against a step of an empty world measured in the same run; the step
// without the ray casts, and the ray casts alone (casts per second), split the cost.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench/support/RaceTrack.h"
#include "bench/support/Timing.h"
#include "platform/loop/Host.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Behaviour.h"

namespace {

using namespace platform;

using bench::kGround;
using bench::kPieceLength;
using bench::kPieces;

constexpr int kRunners = 11;
constexpr int kRunnerLayer = 9;
constexpr int kJumpOver = 12;
constexpr int kZipline = 14;
constexpr int kGlass = 18;

int64_t g_rays = 0;

// The ray pattern of a running step: ahead, a gap ahead, both sides, then lower down the jump-over, zipline and
// glass layers.
void CastRunningRays(const glm::vec3& position) {
    const glm::vec3 forward(0, 0, 1);
    const glm::vec3 right(1, 0, 0);
    const glm::vec3 up(0, 1, 0);
    Ray ray{position, forward};
    const uint32_t ground = LayerMask::Of(kGround);
    benchmark::DoNotOptimize(Physics::Raycast(ray, 6.5f, ground));
    ray.direction = forward - up;
    benchmark::DoNotOptimize(Physics::Raycast(ray, 1.0f, ground));
    ray.direction = right;
    benchmark::DoNotOptimize(Physics::Raycast(ray, 1.0f, ground));
    ray.direction = -right;
    benchmark::DoNotOptimize(Physics::Raycast(ray, 1.0f, ground));
    ray.origin -= up * 0.3f;
    ray.direction = forward;
    benchmark::DoNotOptimize(Physics::Raycast(ray, 5.7f, LayerMask::Of(kJumpOver)));
    benchmark::DoNotOptimize(Physics::Raycast(ray, 2.0f, LayerMask::Of(kZipline)));
    ray.origin = position;
    benchmark::DoNotOptimize(Physics::Raycast(ray, 5.0f, LayerMask::Of(kGlass)));
    g_rays += 7;
}

class BenchRunner : public Behaviour {
public:
    BenchRunner(float lane, bool castRays) : _lane(lane), _castRays(castRays) {}

protected:
    void OnStart() override { _body = GetComponent<Rigidbody>(); }
    void OnPhysicsStep() override {
        const glm::vec3 position = GetTransform().Position();
        if (position.y < -7 || position.z > kPieces * kPieceLength - 5) {
            _body->SetPosition(glm::vec3(_lane, 0.05f, 2));
            return;
        }
        _body->SetVelocity(glm::vec3(0, _body->Velocity().y, 6));
        if (_castRays) CastRunningRays(position);
    }

private:
    float _lane;
    bool _castRays;
    Rigidbody* _body = nullptr;
};

// The ten boxes of each piece on plain layers: the hurdle and the slider on the two jump-over layers, the boost pad a
// ground trigger, the zipline one box the length of its ride.
void BuildTrack() {
    bench::BuildTrack({kJumpOver, kJumpOver + 1, kGlass, kGround, kZipline, 6}, [](const bench::TrackPiece&) {});
}

void AddRunners(bool castRays) {
    for (int i = 0; i < kRunners; ++i) {
        const float lane = -4.0f + 0.8f * i;
        SceneObject& runner = SceneObject::Create("runner");
        runner.SetLayer(kRunnerLayer);
        runner.GetTransform().SetPosition(glm::vec3(lane, 0.05f, 2.0f + 3.0f * i));
        runner.AddComponent<CapsuleCollider>(0.35f, 1.8f, CapsuleCollider::Axis::Y, glm::vec3(0, 0.9f, 0));
        auto& body = runner.AddComponent<Rigidbody>();
        body.SetFreezeRotation(true);
        runner.AddComponent<BenchRunner>(lane, castRays);
    }
}

// One frame is one physics step.
void Prepare(Host& host) {
    host.SetFixedDeltaTime(Host::kHeadlessFrameTime);
    PhysicsWorld::Current();
}

// Seconds per step of a world with nothing in it, from a long enough run to be steady.
double EmptyStepSeconds() {
    static const double seconds = [] {
        Host host;
        Prepare(host);
        host.StepFrames(1000);
        constexpr int kSteps = 200000;
        const auto begun = std::chrono::steady_clock::now();
        host.StepFrames(kSteps);
        return bench::SecondsSince(begun) / kSteps;
    }();
    return seconds;
}

void BM_Step(benchmark::State& state, bool track, bool castRays) {
    const double baseline = EmptyStepSeconds();
    Host host;
    Prepare(host);
    if (track) {
        BuildTrack();
        AddRunners(castRays);
    }
    host.StepFrames(120);  // the runners are up and running
    const int64_t raysBefore = g_rays;
    const auto begun = std::chrono::steady_clock::now();
    for (auto _ : state) host.RunFrame();
    const double perStep = bench::SecondsSince(begun) / double(state.iterations());
    state.counters["vs_empty_world"] = perStep / baseline;
    state.counters["us_per_step"] = perStep * 1e6;
    state.counters["rays_per_step"] = double(g_rays - raysBefore) / double(state.iterations());
}

void BM_RayCasts(benchmark::State& state) {
    Host host;
    Prepare(host);
    BuildTrack();
    AddRunners(false);
    host.StepFrames(120);
    std::vector<glm::vec3> positions;
    for (auto* body : host.Scenes().FindObjectsOfType<Rigidbody>()) positions.push_back(body->Position());
    for (auto _ : state) {
        for (const glm::vec3& position : positions) CastRunningRays(position);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(positions.size()) * 7);
}

BENCHMARK_CAPTURE(BM_Step, EmptyWorld, false, false);
BENCHMARK_CAPTURE(BM_Step, RaceWithoutRays, true, false);
BENCHMARK_CAPTURE(BM_Step, Race, true, true);
BENCHMARK(BM_RayCasts)->Name("RayCasts");

}  // namespace
