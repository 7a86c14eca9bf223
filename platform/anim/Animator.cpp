/*
 * Runs an animator controller's state machine layer by layer and hands the events its clips pass
 * to the object's event targets. Each frame OnAfterFrame calls Update, which steps the layers in
 * order: StepLayer advances the playing states, starts at most one transition, then dispatches the
 * events collected on the way. Parameter, layer and state calls go through Graph(), which rebuilds
 * the layers and values when the graph behind the controller has changed, so indices keep matching
 * it. Handlers may call back into the animator, so the graph and the layer's epoch are compared
 * after each one.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/anim/AnimationEventTarget.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/anim/AnimatorFields.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace {

// A tiny clip in a long frame could loop thousands of times; events beyond this many loops in one step are dropped.
constexpr int64_t kMaxLoopsPerStep = 10000;

// Calls made by id have no name to show, so the log gets the number: #42 instead of 'Jump'.
std::string Label(int id, std::string_view name) {
    return name.empty() ? fmt::format("#{}", id) : fmt::format("'{}'", name);
}

std::string_view TypeName(Type type) {
    switch (type) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // The info of no state has an empty name and must match nothing, not even an empty query.
    if (name.empty()) return false;
    if (stateName == name) return true;
    // Accepts the full path too: layer "Base" and state "Idle" match "Base.Idle", 4 + 1 + 4 = 9
    // characters. The size test comes first, so the index of the dot is in range and prefix and
    // suffix cannot overlap.
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

// 32-bit FNV-1a over the bytes, with unsigned wraparound. The cast to int makes about half of all
// ids negative, so a negative id is no sign of failure.
int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Controller and reset --------------------------------------------------------------------------------------------

void Animator::SetRuntimeController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    // The graph must be taken before Reset, which builds the layers and values from it. Setting
    // the controller that already runs restarts it as well; null leaves no layers and no values.
    _controller = std::move(controller);
    _graph = _controller ? _controller->SharedGraph() : nullptr;
    Reset();
}

bool Animator::LoadController(std::string_view name) {
    std::shared_ptr<const AnimatorController> controller = AnimatorControllerLibrary::Current().Load(name);
    // A name that fails to load leaves the present controller running, with its state untouched.
    if (!controller) return false;
    SetRuntimeController(std::move(controller));
    return true;
}

bool Animator::HasController() const {
    return _controller && _controller->Graph();
}

// The graph behind a controller can change while the controller stays the same, so each entry
// point asks again. On a change the layers and values are rebuilt before anyone indexes them. The
// shared pointer in _graph keeps the old graph alive until the change is noticed here.
const AnimatorController* Animator::Graph() {
    const AnimatorController* now = _controller ? _controller->Graph() : nullptr;
    if (now != _graph.get()) {
        _graph = _controller ? _controller->SharedGraph() : nullptr;
        Reset();
    }
    return _graph.get();
}

// Puts each layer in its default state at time 0 and each parameter at its default. Running
// transitions, set triggers and weights given at run time are lost.
void Animator::Reset() {
    // A new controller may sit where the old one was freed: what was resolved from that one goes with it.
    _playingClips.clear();
    _playingController = nullptr;
    _layers.clear();
    _values.clear();
    if (!_graph) return;
    for (const AnimatorControllerLayer& definition : _graph->Layers()) {
        Layer layer;
        // A negative default state leaves the layer idle: StepLayer skips it and InfoOf reports an
        // empty info.
        layer.current = {definition.defaultState, 0};
        layer.weight = std::clamp(definition.defaultWeight, 0.0f, 1.0f);
        _layers.push_back(layer);
    }
    // Values are stored in the order of the graph's parameters, so one index from FindParameter,
    // or from a condition, serves both lists.
    for (const AnimatorControllerParameter& parameter : _graph->Parameters())
        _values.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
}

void Animator::Rebind() {
    // Graph() resets only when the graph has changed; the explicit Reset covers the usual case
    // where it has not.
    Graph();
    Reset();
}

void Animator::OnDisable() {
    if (!_keepStateOnDisable) Rebind();
}

// Parameters ------------------------------------------------------------------------------------------------------

Animator::Value* Animator::FindValue(int id, std::string_view name, Type type) {
    // Each getter and setter goes through here, so a missing controller, an unknown parameter and
    // a wrong type all end in a warning and null. Setters then do nothing and getters give 0 or
    // false. The pointer is good only until the next Reset, which clears the values.
    const AnimatorController* graph = Graph();
    if (!graph) {
        Log::Warningf("{}: the animator runs no controller; parameter {} ignored", Name(), Label(id, name));
        return nullptr;
    }
    int index = graph->FindParameter(id);
    if (index < 0) {
        Log::Warningf("{}: parameter {} does not exist", Name(), Label(id, name));
        return nullptr;
    }
    Type actual = graph->Parameters()[static_cast<size_t>(index)].type;
    // Types must match exactly: SetFloat on an int parameter is refused, not converted.
    if (actual != type) {
        Log::Warningf("{}: parameter {} is a {}, not a {}", Name(), Label(id, name), TypeName(actual), TypeName(type));
        return nullptr;
    }
    return &_values[static_cast<size_t>(index)];
}

// The lookup uses the hash alone; the name is passed along for the warnings.
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Float)) v->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = FindValue(id, {}, Type::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) {
    Value* v = FindValue(StringToHash(name), name, Type::Float);
    return v ? v->f : 0;
}
float Animator::GetFloat(int id) {
    Value* v = FindValue(id, {}, Type::Float);
    return v ? v->f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Int)) v->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = FindValue(id, {}, Type::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) {
    Value* v = FindValue(StringToHash(name), name, Type::Int);
    return v ? v->i : 0;
}
int Animator::GetInteger(int id) {
    Value* v = FindValue(id, {}, Type::Int);
    return v ? v->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Bool)) v->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = FindValue(id, {}, Type::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) {
    Value* v = FindValue(StringToHash(name), name, Type::Bool);
    return v && v->b;
}
bool Animator::GetBool(int id) {
    Value* v = FindValue(id, {}, Type::Bool);
    return v && v->b;
}
// A trigger shares the bool field. It stays set over any number of steps until a transition that
// requires it begins, ResetTrigger clears it or the animator is reset.
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Trigger)) v->b = true;
}
void Animator::SetTrigger(int id) {
    if (Value* v = FindValue(id, {}, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(StringToHash(name), name, Type::Trigger)) v->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = FindValue(id, {}, Type::Trigger)) v->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) {
    Value* v = FindValue(StringToHash(name), name, Type::Trigger);
    return v && v->b;
}
bool Animator::IsTriggerSet(int id) {
    Value* v = FindValue(id, {}, Type::Trigger);
    return v && v->b;
}

// Asks without a warning, unlike the getters, so it can be used to probe for a parameter.
bool Animator::HasParameter(int id) {
    const AnimatorController* graph = Graph();
    return graph && graph->FindParameter(id) >= 0;
}

int Animator::ParameterCount() {
    const AnimatorController* graph = Graph();
    return graph ? static_cast<int>(graph->Parameters().size()) : 0;
}

// Layers and states -----------------------------------------------------------------------------------------------

Animator::Layer* Animator::FindLayer(int layer) {
    // Called for its effect: it brings _layers up to date before the index is tested against their
    // number.
    Graph();
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) {
        Log::Warningf("{}: the animator has no layer {}", Name(), layer);
        return nullptr;
    }
    return &_layers[static_cast<size_t>(layer)];
}

int Animator::LayerCount() {
    Graph();
    return static_cast<int>(_layers.size());
}

std::string Animator::GetLayerName(int layer) {
    // A layer that was found also proves that _graph is set and the index is in range for it.
    if (!FindLayer(layer)) return {};
    return _graph->Layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) {
    const AnimatorController* graph = Graph();
    if (!graph) return -1;
    const auto& layers = graph->Layers();
    for (size_t l = 0; l < layers.size(); ++l)
        if (layers[l].name == layerName) return static_cast<int>(l);
    // Gives -1 for an unknown name as for a missing controller; of layers with the same name, the
    // first wins.
    return -1;
}

float Animator::GetLayerWeight(int layer) {
    Layer* found = FindLayer(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN is caught first because std::clamp would let it through: both of its comparisons are
    // false for NaN.
    if (Layer* found = FindLayer(layer)) found->weight = std::isnan(weight) ? 0 : std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int stateId) {
    const AnimatorController* graph = Graph();
    return graph && graph->FindState(layer, stateId) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayState(StringToHash(stateName), stateName, layer, normalizedTime);
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    PlayState(stateId, {}, layer, normalizedTime);
}

// A layer below 0 means any layer: the first that has the state plays it. Nothing changes unless
// the state is found, so a failed call leaves the layer as it was.
void Animator::PlayState(int stateId, std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* graph = Graph();
    if (!graph) {
        Log::Warningf("{}: the animator runs no controller; Play({}) ignored", Name(), Label(stateId, stateName));
        return;
    }
    if (layer >= 0 && static_cast<size_t>(layer) >= _layers.size()) {
        Log::Warningf("{}: the animator has no layer {}", Name(), layer);
        return;
    }
    int state = -1;
    if (layer >= 0) {
        state = graph->FindState(layer, stateId);
    } else {
        for (size_t l = 0; l < _layers.size() && state < 0; ++l) {
            state = graph->FindState(static_cast<int>(l), stateId);
            // The layer found replaces the negative one, since the code below uses it as an index.
            if (state >= 0) layer = static_cast<int>(l);
        }
    }
    if (state < 0) {
        Log::Warningf("{}: no state {} to play", Name(), Label(stateId, stateName));
        return;
    }
    Layer& target = _layers[static_cast<size_t>(layer)];
    // Negative infinity means "play it unless it is playing": the state goes on undisturbed if it
    // is current and no transition runs, and starts at 0 otherwise. A finite time restarts even
    // the current state.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (target.current.state == state && !target.inTransition) return;
        normalizedTime = 0;
    }
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    // The time counts clip lengths, so 1.5 starts halfway through the second loop. A running
    // transition is dropped, and the new epoch tells StepLayer, if a handler made this call, to
    // discard the layer's remaining events.
    target.current = {state, normalizedTime};
    target.next = {};
    target.inTransition = false;
    ++target.epoch;
}

// The state's own clip is only the key: the controller decides which clip plays in its place. Null
// means the state has no clip or the controller resolves it to none.
AnimationClipPtr Animator::ClipOf(int layer, int state) const {
    const AnimationClipPtr& clip = _graph->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].clip;
    return clip ? _controller->ResolveClip(clip) : nullptr;
}

double Animator::LengthOf(int layer, int state) const {
    AnimationClipPtr clip = ClipOf(layer, state);
    return clip ? clip->Length() : 1.0;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorControllerLayer& definition = _graph->Layers()[static_cast<size_t>(layer)];
    const AnimatorState& state = definition.states[static_cast<size_t>(playback.state)];
    AnimationClipPtr clip = ClipOf(layer, playback.state);
    info.name = state.name;
    info.layerName = definition.name;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = static_cast<float>(playback.time);
    // A state without a clip counts as one second long, the same length Advance uses.
    info.length = clip ? clip->Length() : 1.0f;
    info.speed = state.speed;
    info.loop = clip && clip->IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    Layer* found = FindLayer(layer);
    return found ? InfoOf(layer, found->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    Layer* found = FindLayer(layer);
    // Outside a transition this is an empty info, whose IsName matches nothing.
    return found && found->inTransition ? InfoOf(layer, found->next) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    Layer* found = FindLayer(layer);
    if (!found || found->current.state < 0) return {};
    AnimationClipPtr clip = ClipOf(layer, found->current.state);
    if (!clip) return {};
    // The two clips' weights add up to 1: 0.1 s into a 0.4 s transition the current clip has 0.75
    // and the next 0.25. The divisor is not zero, because Begin enters a transition only for a
    // duration above 0.
    float progress = found->inTransition
                         ? static_cast<float>(std::min(1.0, found->transitionElapsed / found->transitionDuration))
                         : 0.0f;
    return {{clip, 1.0f - progress}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) {
    Layer* found = FindLayer(layer);
    if (!found || !found->inTransition) return {};
    AnimationClipPtr clip = ClipOf(layer, found->next.state);
    if (!clip) return {};
    return {{clip, static_cast<float>(std::min(1.0, found->transitionElapsed / found->transitionDuration))}};
}

bool Animator::IsInTransition(int layer) {
    Layer* found = FindLayer(layer);
    return found && found->inTransition;
}

// Advancing -------------------------------------------------------------------------------------------------------

void Animator::OnAfterFrame() {
    Update(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Update(double deltaTime) {
    const AnimatorController* graph = Graph();
    // The negated test also turns away NaN. A step of 0 still runs: no time passes and no event
    // fires, but transitions that wait only on conditions can start.
    if (!graph || !(deltaTime >= 0)) return;
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        StepLayer(layer, deltaTime);
        // A handler gave the animator another state machine: the rest of this step belongs to the old one.
        if (_graph.get() != graph) return;
    }
}

// Keeps each state's resolved clip, so a step need not ask the controller every time. The table is
// indexed by layer and state, and a change of controller, graph, clip version or layer count
// rebuilds it whole. The returned reference is good until that rebuild.
const AnimationClipPtr& Animator::PlayingClip(size_t layer, int state) const {
    const uint64_t version = _controller->ClipsVersion();
    if (_playingController != _controller.get() || _playingGraph != _graph.get() || _playingVersion != version ||
        _playingClips.size() != _graph->Layers().size()) {
        _playingClips.clear();
        for (size_t i = 0; i < _graph->Layers().size(); ++i) {
            std::vector<AnimationClipPtr>& clips = _playingClips.emplace_back();
            for (size_t j = 0; j < _graph->Layers()[i].states.size(); ++j) {
                clips.push_back(ClipOf(static_cast<int>(i), static_cast<int>(j)));
            }
        }
        _playingController = _controller.get();
        _playingGraph = _graph.get();
        _playingVersion = version;
    }
    return _playingClips[layer][static_cast<size_t>(state)];
}

// Moves one playback on and collects the events it passes without firing them, because handlers
// could change the layers while they are being stepped.
void Animator::Advance(size_t layer, Playback& playback, double deltaTime, std::vector<PendingEvent>& events) const {
    const AnimatorState& state = _graph->Layers()[layer].states[static_cast<size_t>(playback.state)];
    const AnimationClipPtr& clip = PlayingClip(layer, playback.state);
    double length = clip ? clip->Length() : 1.0;
    // Negative speeds count as 0, so time never runs backwards and `before` is never above
    // `after`.
    double rate = std::max(0.0f, _speed) * std::max(0.0f, state.speed);
    double before = playback.time;
    // Time is kept in clip lengths: 0.5 s at rate 2 on a 4 s clip adds 0.25. It is not capped at 1
    // even for a clip that does not loop, since exit times of 1 and above are measured against it.
    double after = before + deltaTime * rate / length;
    playback.time = after;
    if (!(after > before) || !clip || clip->Events().empty()) return;
    const std::vector<AnimationEvent>& list = clip->Events();
    if (clip->IsLooping()) {
        // Event times of every loop the step touched, in order; each loop's times fire in [before, after).
        int64_t first = static_cast<int64_t>(std::floor(before));
        // The cap keeps the loop count bounded; playback.time has already moved the whole way, so
        // only events are lost.
        int64_t last = std::min(static_cast<int64_t>(std::floor(after)), first + kMaxLoopsPerStep);
        for (int64_t loop = first; loop <= last; ++loop)
            for (const AnimationEvent& event : list) {
                // With an event at 0.5 s of a 2 s clip and a step from 0.9 to 1.3, loop 0 gives
                // 0.25, already past, and loop 1 gives 1.25, which fires.
                double at = static_cast<double>(loop) + event.time / length;
                if (at >= before && at < after) events.push_back({clip, &event});
            }
        return;
    }
    // A clip that does not loop holds its end: an event at the very end fires when the time first reaches 1.
    for (const AnimationEvent& event : list) {
        double at = event.time / length;
        // An event at 4 s of a 4 s clip has `at` = 1: it fires in a step from 0.9 to 1.1 and not
        // in the next one, where `before` is no longer below 1.
        bool passed = at < 1 ? at >= before && at < after : before < 1 && after >= 1;
        if (passed) events.push_back({clip, &event});
    }
}

// Tests a transition without changing anything, so one that fails leaves its triggers set. The
// exit time and every condition must hold in the same step; a transition without conditions
// depends on its exit time alone.
bool Animator::Holds(const AnimatorStateTransition& transition, double before, double after) const {
    if (transition.hasExitTime) {
        double exit = transition.exitTime;
        // Below 1 the exit time comes round in every loop and holds only in the step that crosses
        // it: for 0.75, a step from 1.7 to 1.8 goes from floor(0.95) = 0 to floor(1.05) = 1. From
        // 1 up it is passed once and holds from then on.
        bool reached = exit < 1 ? std::floor(after - exit) > std::floor(before - exit) : after >= exit;
        if (!reached) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = _values[static_cast<size_t>(condition.parameter)];
        Type type = _graph->Parameters()[static_cast<size_t>(condition.parameter)].type;
        float number = type == Type::Int ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
            case Mode::If:
                holds = value.b;
                break;
            case Mode::IfNot:
                holds = !value.b;
                break;
            case Mode::Greater:
                holds = number > condition.threshold;
                break;
            case Mode::Less:
                holds = number < condition.threshold;
                break;
            case Mode::Equals:
                holds = number == condition.threshold;
                break;
            case Mode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Begin(Layer& layer, const AnimatorStateTransition& transition) {
    // Only the transition that is taken uses up its triggers, and only those it requires to be
    // set. Bool parameters keep their value.
    for (const AnimatorCondition& condition : transition.conditions)
        if (condition.mode == Mode::If &&
            _graph->Parameters()[static_cast<size_t>(condition.parameter)].type == Type::Trigger)
            _values[static_cast<size_t>(condition.parameter)].b = false;
    Playback destination{transition.destination, transition.offset};
    // Without a duration the layer switches at once. Otherwise both states play on until StepLayer
    // sees the time used up. The destination starts at its offset; time left over from this step
    // is not carried into it.
    if (transition.duration <= 0) {
        layer.current = destination;
        layer.next = {};
        layer.inTransition = false;
    } else {
        layer.next = destination;
        layer.inTransition = true;
        layer.transitionDuration = transition.duration;
        layer.transitionElapsed = 0;
    }
    ++layer.epoch;
}

void Animator::StepLayer(size_t index, double deltaTime) {
    const AnimatorController* graph = _graph.get();
    Layer& layer = _layers[index];
    if (layer.current.state < 0) return;
    std::vector<PendingEvent> events;
    // While a transition runs no other is tested, so a trigger set meanwhile waits. Both states
    // advance, and the events of both are collected, the current state's first.
    if (layer.inTransition) {
        Advance(index, layer.current, deltaTime, events);
        Advance(index, layer.next, deltaTime, events);
        // The transition runs in seconds scaled by the animator's speed, not by the speed of
        // either state.
        layer.transitionElapsed += deltaTime * std::max(0.0f, _speed);
        if (layer.transitionElapsed >= layer.transitionDuration) {
            // The next state becomes current with the time it has already played, so it does not
            // jump back. Its own transitions are first tested in the following step.
            layer.current = layer.next;
            layer.next = {};
            layer.inTransition = false;
            ++layer.epoch;
        }
    } else {
        double before = layer.current.time;
        Advance(index, layer.current, deltaTime, events);
        double after = layer.current.time;
        const AnimatorControllerLayer& definition = graph->Layers()[index];
        const AnimatorState& state = definition.states[static_cast<size_t>(layer.current.state)];
        bool started = false;
        // Transitions from any state come before the state's own, and in each list the first that
        // holds wins. One leading back to the current state is skipped unless it allows that;
        // otherwise a condition that stays true would restart the state at every step.
        for (const AnimatorStateTransition& transition : definition.anyStateTransitions) {
            if (transition.destination == layer.current.state && !transition.canTransitionToSelf) continue;
            if (Holds(transition, before, after)) {
                Begin(layer, transition);
                started = true;
                break;
            }
        }
        if (!started)
            for (const AnimatorStateTransition& transition : state.transitions)
                if (Holds(transition, before, after)) {
                    Begin(layer, transition);
                    break;
                }
    }
    // The events the clips passed fire after the state machine moved; a handler that moves the layer itself ends
    // the rest. `layer` may not outlive a handler (a new controller rebuilds the layers), so it is looked up again.
    uint64_t epoch = layer.epoch;
    // The epoch was read after this step's own moves, so only a change made by a handler differs
    // from it.
    for (const PendingEvent& pending : events) {
        Dispatch(*pending.event);
        // The graph is compared first: under a new one _layers may be shorter and the index out of
        // range.
        if (_graph.get() != graph || _layers[index].epoch != epoch) return;
    }
}

void Animator::Dispatch(const AnimationEvent& event) {
    bool handled = false;
    for (AnimationEventTarget* target : Object().GetComponents<AnimationEventTarget>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(target);
        // Only behaviours can be switched off; a target that is not a Behaviour always gets the
        // event.
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        try {
            // The call stands before the `||` so that every target receives the event, even after
            // another has handled it.
            handled = target->ReceiveAnimationEvent(event) || handled;
        } catch (const std::exception& e) {
            // A handler that throws did receive the event, so the warning below stays out. The
            // exception is logged and the remaining targets still get their turn.
            handled = true;
            Log::Errorf("{}: {}", Name(), e.what());
        } catch (...) {
            handled = true;
            Log::Errorf("{}: an animation event handler threw", Name());
        }
    }
    if (!handled) Log::Warningf("{}: animation event '{}' has no receiver", Name(), event.functionName);
}

void Animator::Reflect(TypeBuilder<Animator>& type) {
    // The controller goes through its setter, so assigning it by reflection rebuilds the layers
    // and values. The other three are plain fields, read when next needed.
    type.Property("controller", &Animator::RuntimeController, &Animator::SetRuntimeController)
        .Field("speed", &Animator::_speed)
        .Field("updateMode", &Animator::_updateMode)
        .Field("keepStateOnDisable", &Animator::_keepStateOnDisable);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Animator);
