#pragma once
// Base of every game component: the host calls its lifecycle methods and it owns routines. Rules:
// - OnCreate runs once, when the behaviour is added to an active object or when its object first becomes active;
//   within one batch (a scene load, a template, an object becoming active) in (execution order, creation) order.
//   A type declares its order with `static constexpr int ExecutionOrder = -10;` (lower runs first; default 0).
// - OnEnable follows whenever it becomes enabled and active in the hierarchy; OnDisable when it stops being so.
// - OnStart runs once, in the start phase of the first frame that finds it enabled and active, before any of its
//   OnPhysicsStep, OnFrame or OnAfterFrame.
// - OnDestroy runs (after OnDisable) when it or its object is destroyed, only when OnCreate ran.
// - Its routines stop when it is disabled or destroyed.
// An exception escaping any of these is logged as "<object name>: <what>" and the frame goes on.

#include <string>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineOwner.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Collider;  // in platform/physics, above this folder
struct Collision;

class Behaviour : public Component, private RoutineOwner {
public:
    ~Behaviour() override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; refused (warning, empty handle) while not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Left as they are, these tell the lifecycle so, which then stops calling them (see _unused).
    virtual void OnPhysicsStep() { _unused |= kUnusedPhysicsStep; }
    virtual void OnFrame() { _unused |= kUnusedFrame; }
    virtual void OnAfterFrame() { _unused |= kUnusedAfterFrame; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum class State : unsigned char {
        Uncreated,  // OnCreate not run: its object has not been active yet
        Queued,     // waiting in the open creation batch
        Created,
    };

    static constexpr unsigned char kUnusedPhysicsStep = 1;
    static constexpr unsigned char kUnusedFrame = 2;
    static constexpr unsigned char kUnusedAfterFrame = 4;

    std::string RoutineOwnerName() const override;
    bool CanStartRoutines() const override;

    State _state = State::Uncreated;
    bool _enabled = true;
    bool _live = false;     // OnEnable delivered and OnDisable not yet
    bool _started = false;  // OnStart delivered
    // Its OnStart came due while it was not live: it waits out of the start queue until it goes live.
    bool _startWaits = false;
    int _executionOrder = 0;
    // The per-frame calls its type leaves to this base, which does nothing: most behaviours use none of them, and
    // calling each of them three times a frame was a good part of a frame's fixed cost.
    unsigned char _unused = 0;
    // The lifecycle's call lists (their serial) that took it in, live: off and on again, it is still in them.
    uint64_t _listedIn = 0;
};

}  // namespace platform
