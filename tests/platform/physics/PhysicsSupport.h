#pragma once
// Test support for physics: a behaviour that writes down every trigger and collision enter it gets, and a fixture
// with a host, its world, and makers for the usual objects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/loop/Host.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Behaviour.h"

namespace physicstest {

using Events = std::vector<std::string>;

// Notes "<label> trigger <other object>" and "<label> collision <other object>"; keeps the collisions it got.
class EventLog : public platform::Behaviour {
public:
    explicit EventLog(Events* events, std::string label = {}) : _events(events), _label(std::move(label)) {}

    std::function<void(platform::Collider&)> onTrigger;
    std::vector<platform::Collision> collisions;

protected:
    void OnTriggerEnter(platform::Collider& other) override {
        _events->push_back(Label() + " trigger " + other.Name());
        if (onTrigger) onTrigger(other);
    }
    void OnCollisionEnter(const platform::Collision& collision) override {
        _events->push_back(Label() + " collision " + collision.collider->Name());
        collisions.push_back(collision);
    }

private:
    std::string Label() const { return _label.empty() ? Name() : _label; }

    Events* _events;
    std::string _label;
};

inline Events Take(Events& events) {
    Events taken = std::move(events);
    events.clear();
    return taken;
}

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        host.AddHook(
            platform::FramePhase::Simulate, [this] { ++steps; }, "step counter");
    }

    // Runs frames until `count` more physics steps have run.
    void Steps(int count) {
        const int64_t target = steps + count;
        while (steps < target) host.RunFrame();
    }

    platform::SceneObject& Object(const std::string& name, const glm::vec3& position, int layer = 0) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    platform::SceneObject& StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                     int layer = 0) {
        platform::SceneObject& object = Object(name, position, layer);
        object.AddComponent<platform::BoxCollider>(size);
        return object;
    }
    platform::SceneObject& Trigger(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                   int layer = 0) {
        platform::SceneObject& object = StaticBox(name, position, size, layer);
        object.GetComponent<platform::BoxCollider>()->SetTrigger(true);
        return object;
    }
    platform::Rigidbody& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f, int layer = 0) {
        platform::SceneObject& object = Object(name, position, layer);
        object.AddComponent<platform::SphereCollider>(radius);
        return object.AddComponent<platform::Rigidbody>();
    }
    // A floor whose top face is y = 0.
    platform::SceneObject& Floor(int layer = 0) {
        return StaticBox("floor", glm::vec3(0, -0.5f, 0), glm::vec3(40, 1, 40), layer);
    }

    Events events;  // before the host: its teardown may still write
    platform::Host host;
    platform::PhysicsWorld& world = platform::PhysicsWorld::Current();
    int64_t steps = 0;
};

}  // namespace physicstest
