#pragma once
// A particle effect as state: whether it plays, is paused or stopped, how long it has run, and its settings (the
// engine's main and emission modules as plain structs). No particle is simulated; Emit only counts. The effect
// plays on its own when it becomes enabled (playOnAwake), stops and clears when disabled, and a non-looping one
// stops once it has run for its duration. Play, Stop, Pause and Clear reach the effects of the children too unless
// asked not to. Time runs in the frame's OnAfterFrame, on scaled time (or unscaled, per the main module).

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

class ParticleSystem : public Behaviour {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& type);

    struct MainModule {
        float duration = 5;  // seconds of one cycle
        bool loop = true;
        bool playOnAwake = true;
        Color startColor = Color::White();
        float startSize = 1;
        float startSpeed = 5;
        float startLifetime = 5;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;

        static void Reflect(TypeBuilder<MainModule>& type);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second

        static void Reflect(TypeBuilder<EmissionModule>& type);
    };

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsStopped() const { return !_playing && !_paused; }
    bool IsEmitting() const { return _playing && _emission.enabled; }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // From a pause, goes on; otherwise starts from the beginning of a cycle (a playing effect keeps playing).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Counts the particles asked for; cleared by Clear.
    void Emit(int count);
    int64_t EmittedCount() const { return _emitted; }
    // Play calls over its life, those that started it and those that found it playing.
    int64_t PlayCount() const { return _playCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& action);

    MainModule _main;
    EmissionModule _emission;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    int64_t _emitted = 0;
    int64_t _playCount = 0;
};

}  // namespace platform
