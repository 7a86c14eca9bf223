/*
 * Forwards a component's enabling and its routines to the scene manager's lifecycle and routine
 * scheduler, with the behaviour itself as the routines' owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"

namespace platform {

Behaviour::~Behaviour() {
    if (LiveRoutineCount() > 0) Object().Manager().Routines().Forget(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again sends no call.
    if (_enabled == enabled) return;
    _enabled = enabled;
    Object().Manager().GetLifecycle().OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && Object().IsActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Object().Manager().Routines().Start(std::move(routine), *this);
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    Object().Manager().Routines().Stop(routine, *this);
}

void Behaviour::StopAllRoutines() {
    if (LiveRoutineCount() > 0) Object().Manager().Routines().StopAll(*this);
}

std::string Behaviour::RoutineOwnerName() const {
    return Name();
}

bool Behaviour::CanStartRoutines() const {
    // The state is already Created while OnCreate runs, so OnCreate may start routines; OnDisable
    // and OnDestroy of a destruction may not.
    return _state == State::Created && IsActiveAndEnabled() && !IsBeingDestroyed();
}

}  // namespace platform
