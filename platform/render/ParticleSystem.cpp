/*
 * Tracks an effect's playback as two flags and a clock. Play, Stop, Pause and Clear run a small
 * state change through ForEach, on this effect alone or on its children's too. Enabling and
 * disabling drive the same calls for this effect only, and OnAfterFrame moves the clock while
 * playing, wrapping or ending it at the duration. The two flags are never both set: each change
 * that sets one clears the other.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/SceneObject.h"

namespace platform {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // This effect first, then its children's; inactive children are left alone.
    action(*this);
    // The check keeps this effect from being acted on twice should the search return it as well,
    // which would count one Play as two.
    for (ParticleSystem* child : Object().GetComponentsInChildren<ParticleSystem>(false))
        if (child != this) action(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        ++system._playCount;
        // Resuming leaves the clock where Pause left it; only a start from the stopped state
        // resets it to 0.
        if (system._paused) {
            system._paused = false;
            system._playing = true;
        } else if (!system._playing) {
            system._playing = true;
            system._time = 0;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        system._playing = false;
        system._paused = false;
        system._time = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Pausing a stopped effect does nothing, so a later Play still starts from the beginning.
        if (!system._playing) return;
        system._playing = false;
        system._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Resets the emitted count only; playback and the clock go on.
    ForEach(withChildren, [](ParticleSystem& system) { system._emitted = 0; });
}

void ParticleSystem::Emit(int count) {
    if (count > 0) _emitted += count;
}

void ParticleSystem::OnEnable() {
    // Children are left out because each gets its own enable call and follows its own playOnAwake.
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::OnAfterFrame() {
    if (!_playing) return;
    // A name before :: is not looked up among functions, so Time here is the clock and not this
    // class's Time() method.
    double delta = _main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    _time += static_cast<float>(delta) * _main.simulationSpeed;
    if (_time < _main.duration) return;
    // The duration test keeps fmod from dividing by zero, which would make the clock NaN; a
    // looping effect with no duration ends instead.
    if (_main.loop && _main.duration > 0) {
        // Keeps the overshoot so that cycles don't drift: 5.2 seconds into a 5 second cycle
        // becomes 0.2, and a long frame may skip several cycles.
        _time = std::fmod(_time, _main.duration);
    } else {
        // An effect that ran out rests at its duration, while Stop puts the clock at 0; both count
        // as stopped.
        _time = _main.duration;
        _playing = false;
    }
}

void ParticleSystem::MainModule::Reflect(TypeBuilder<MainModule>& type) {
    type.Field("duration", &MainModule::duration)
        .Field("loop", &MainModule::loop)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("startColor", &MainModule::startColor)
        .Field("startSize", &MainModule::startSize)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startLifetime", &MainModule::startLifetime)
        .Field("simulationSpeed", &MainModule::simulationSpeed)
        .Field("useUnscaledTime", &MainModule::useUnscaledTime);
}

void ParticleSystem::EmissionModule::Reflect(TypeBuilder<EmissionModule>& type) {
    type.Field("enabled", &EmissionModule::enabled).Field("rateOverTime", &EmissionModule::rateOverTime);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("main", &ParticleSystem::_main).Field("emission", &ParticleSystem::_emission);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::ParticleSystem);
