#pragma once
// Test support for the race: a host with its physics world and input, a driver that calls the runners' (or the
// race director's) updates as the game flow does, makers for track boxes and runners (the shipped runner
// template), and access to the fields the rules set, through the component registry as the inspector reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/race/director/PlayerController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/content/Templates.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Host.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FieldOf.h"

// Names in failure messages.
inline void PrintTo(PlayerState state, std::ostream* out) {
    *out << platform::EnumNames<PlayerState>::Entries[static_cast<int>(state)].name;
}

namespace racetest {

// The layers of the shipped runner template's ray masks.
constexpr int kGround = 8;
constexpr int kRunnerLayer = 9;
constexpr int kPadLayer = 10;
constexpr int kSlider = 12;
constexpr int kObstacle = 13;
constexpr int kZipline = 14;
constexpr int kGlass = 18;

using platform::testing::FieldOf;
template <class V>
V& RunnerField(PlayerBehaviour& runner, std::string_view name) {
    return FieldOf<PlayerBehaviour, V>(runner, name);
}
template <class V>
V& DirectorField(PlayerController& director, std::string_view name) {
    return FieldOf<PlayerController, V>(director, name);
}

// Calls the updates the game flow calls while a race runs: the director's when it has one, else the runners'.
// Notes the most casts any one runner made in one physics step.
class RaceDriver : public platform::Behaviour {
public:
    PlayerController* director = nullptr;
    std::vector<PlayerBehaviour*> runners;
    bool racing = true;
    // After every physics step's updates.
    std::function<void()> afterStep;
    int64_t mostCastsInAStep = 0;

protected:
    void OnFrame() override {
        if (!racing) return;
        if (director) {
            director->PlayersUpdate();
            return;
        }
        for (PlayerBehaviour* runner : runners) runner->UpdatePlayer();
    }
    void OnPhysicsStep() override {
        if (!racing) return;
        if (director) {
            director->PlayersFixedUpdate();
        } else {
            for (PlayerBehaviour* runner : runners) {
                const int64_t before = PlayerBehaviour::CastCount();
                runner->FixedUpdatePlayer();
                mostCastsInAStep = std::max(mostCastsInAStep, PlayerBehaviour::CastCount() - before);
            }
        }
        if (afterStep) afterStep();
    }
};

// A host, its physics world and input, and a driver.
class RaceWorld {
public:
    RaceWorld() : input(host) {
        platform::PhysicsWorld::Current();
        host.AddHook(
            platform::FramePhase::Simulate, [this] { ++steps; }, "step counter");
        driver = &platform::SceneObject::Create("Driver").AddComponent<RaceDriver>();
    }

    platform::SceneObject& Box(const std::string& name, const glm::vec3& center, const glm::vec3& size, int layer,
                               bool trigger = false) {
        platform::SceneObject& box = platform::SceneObject::Create(name);
        box.GetTransform().SetPosition(center);
        box.SetLayer(layer);
        box.AddComponent<platform::BoxCollider>(size).SetTrigger(trigger);
        return box;
    }
    // Ground whose top face is y = 0 from z0 to z1.
    platform::SceneObject& Floor(float z0, float z1, float width = 20) {
        return Box("floor", glm::vec3(0, -0.5f, (z0 + z1) / 2), glm::vec3(width, 1, z1 - z0), kGround);
    }

    // An instance of the shipped runner template, spawned at the position.
    PlayerBehaviour& Runner(const std::string& name, const glm::vec3& position) {
        platform::SceneObject& object = platform::Templates::Instantiate("runners/runner");
        object.SetName(name);
        auto* runner = object.GetComponent<PlayerBehaviour>();
        runner->SpawnAtPosition(position);
        return *runner;
    }
    // A runner started as a race starts it, driven by the driver.
    PlayerBehaviour& Racer(const std::string& name, const glm::vec3& position) {
        PlayerBehaviour& runner = Runner(name, position);
        runner.Init(position, true);
        runner.Play();
        driver->runners.push_back(&runner);
        return runner;
    }

    // Runs frames until `count` more physics steps have run.
    void Steps(int count) {
        const int64_t target = steps + count;
        while (steps < target) host.RunFrame();
    }
    // Runs steps until the condition holds after one (checked before the step's simulation); false when it never
    // did within maxSteps.
    bool StepUntil(const std::function<bool()>& condition, int maxSteps) {
        bool held = false;
        auto previous = driver->afterStep;
        driver->afterStep = [&] {
            if (previous) previous();
            held = held || condition();
        };
        for (int i = 0; i < maxSteps && !held; ++i) Steps(1);
        driver->afterStep = previous;
        return held;
    }

    platform::Host host;
    platform::InputSystem input;
    RaceDriver* driver = nullptr;
    int64_t steps = 0;
};

}  // namespace racetest
