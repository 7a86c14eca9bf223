#pragma once
// Runs an animator controller on a scene object: parameters (float, int, bool, trigger) set by name or by id
// (StringToHash), one state per layer with its normalised time, transitions on parameters and exit times,
// cross-fades between states, layer weights, and animation events handed to the object's behaviours (see
// AnimationEventTarget). Nothing is posed: the clips are lengths and events.
//
// When it advances: once a frame, in OnAfterFrame ahead of every game behaviour (so after OnFrame and the routines
// waiting for the next frame, before the game's OnAfterFrame), by the frame's scaled time, or its unscaled time in
// UnscaledTime mode, times the animator's speed and the state's. Per layer it advances the playing state (or both
// states of a cross-fade), fires the events the clips passed, then tries the transitions. Events fire once per
// crossing of their time, in time order, also when a frame steps over several (or over several loops); a state
// (re)entered at a time fires the events at that time on its first advance. A handler that changes the layer
// (Play, Rebind, a new controller) ends that layer's remaining events for the frame.
//
// Play and parameter changes act at once. Rebind, a new controller, and being disabled (unless KeepStateOnDisable)
// put every layer back to its default state at time 0, weights and parameters back to their defaults.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder<Animator>& type);

    // Ahead of every game behaviour's OnAfterFrame.
    static constexpr int ExecutionOrder = -1'000'000;
    // Play's default time: keep a state that already plays, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // The id of a parameter or state name (32-bit FNV-1a); stable across runs.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const RuntimeAnimatorController>& RuntimeController() const { return _controller; }
    void SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller);
    // Through the current AnimatorControllerLibrary; false (with the library's error line) when it cannot.
    bool LoadController(std::string_view name);
    bool HasController() const;

    // Setting or reading a parameter the controller lacks, or of another type, logs a warning and does nothing (a
    // read gives 0 or false).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(int id);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name);
    int GetInteger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(int id);
    // A trigger stays set until a transition that tests it starts, or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name);
    bool IsTriggerSet(int id);
    bool HasParameter(int id);
    int ParameterCount();

    // Plays the state (by name, "<layer>.<state>", or their ids) on the layer (-1: the first layer that has it) from
    // the normalised time (kKeepTime: a state already playing goes on, another starts at 0). Ends a cross-fade.
    // A state or layer that does not exist logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateId, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateId);

    float Speed() const { return _speed; }
    // Negative speeds play as 0: reverse playback is not modelled.
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    bool KeepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    int LayerCount();
    // Empty / -1 when there is no such layer.
    std::string GetLayerName(int layer);
    int GetLayerIndex(std::string_view layerName);
    // Kept as blending state: the layer runs and fires its events whatever its weight. Clamped to [0, 1].
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    void Rebind();
    // Advances by `deltaTime` seconds (before speeds) now; the frame does this by itself.
    void Update(double deltaTime);

    // Queries on a layer that does not exist log a warning and give empty answers.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // The state a cross-fade goes to; empty outside one.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer);
    bool IsInTransition(int layer);

protected:
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Playback {
        int state = -1;
        double time = 0;  // normalised
    };
    struct Layer {
        Playback current;
        Playback next;
        bool inTransition = false;
        double transitionDuration = 0;
        double transitionElapsed = 0;
        float weight = 1;
        uint64_t epoch = 0;  // changes whenever something other than time moves the layer
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent {
        AnimationClipPtr clip;  // keeps the event alive while handlers run
        const AnimationEvent* event;
    };

    // The controller's state machine, set up again when it changed under the animator.
    const AnimatorController* Graph();
    void Reset();
    Value* FindValue(int id, std::string_view name, AnimatorControllerParameterType type);
    void PlayState(int stateId, std::string_view stateName, int layer, float normalizedTime);
    Layer* FindLayer(int layer);
    AnimationClipPtr ClipOf(int layer, int state) const;
    // ClipOf as kept since the controller's clips last changed: a frame steps every runner's animator, and resolving
    // each state's clip through the overrides again was most of the step.
    const AnimationClipPtr& PlayingClip(size_t layer, int state) const;
    double LengthOf(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;
    void StepLayer(size_t layer, double deltaTime);
    void Advance(size_t layer, Playback& playback, double deltaTime, std::vector<PendingEvent>& events) const;
    bool Holds(const AnimatorStateTransition& transition, double before, double after) const;
    void Begin(Layer& layer, const AnimatorStateTransition& transition);
    void Dispatch(const AnimationEvent& event);

    std::shared_ptr<const RuntimeAnimatorController> _controller;
    std::shared_ptr<const AnimatorController> _graph;  // held, so that a change under the controller is seen
    std::vector<Layer> _layers;
    std::vector<Value> _values;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepStateOnDisable = false;
    // PlayingClip's answers, per layer and state, and what they were resolved from.
    mutable std::vector<std::vector<AnimationClipPtr>> _playingClips;
    mutable const RuntimeAnimatorController* _playingController = nullptr;
    mutable const AnimatorController* _playingGraph = nullptr;
    mutable uint64_t _playingVersion = 0;
};

}  // namespace platform
