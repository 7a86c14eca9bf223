/*
 * Builds an animator's state machine from JSON or from ready-made parts, and answers lookups in it
 * by hash or by name. ControllerReader turns the names in the document into indices and shared
 * clip pointers, reading parameters and clips before the layers that refer to them, then hands
 * everything to the AnimatorController constructor. The constructor checks the parts, fills in the
 * name hashes and builds the maps that FindParameter and FindState search, so both ways of making
 * a controller pass the same checks. A fault in either stage goes through Fail and throws, so the
 * caller gets a checked controller or none.
 */
#include "platform/anim/AnimatorController.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/anim/Animator.h"
#include "platform/json/JSON.h"

namespace platform {

namespace JSON = Orvane::Libs::JSON;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Lists the clips this controller really plays: the graph's clips in their order, each passed
// through ResolveClip. On a plain AnimatorController that call returns the original, so the result
// equals Clips().
std::vector<AnimationClipPtr> RuntimeAnimatorController::AnimationClips() const {
    std::vector<AnimationClipPtr> clips;
    // Without a graph there is nothing to list and the result stays empty.
    if (const AnimatorController* graph = Graph())
        for (const AnimationClipPtr& clip : graph->Clips()) clips.push_back(ResolveClip(clip));
    return clips;
}

namespace {

// Joins place and fault into one message, such as "clips[2].length: is missing"; an empty place
// gives the fault alone. Being noreturn, it lets lookups such as ParameterIndex end in a call to
// it without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where.empty() ? what : where + ": " + what);
}

// Tells whether a test makes sense for a parameter type: flags take If and IfNot, numbers take
// Greater and Less, and the equality tests are for ints, so Equals on a Float is refused.
bool ConditionSuits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == Type::Int;
    }
    // Reached when the mode holds a value outside the enumerators, which then suits no type.
    return false;
}

// Checks one list of transitions against the layer's state count and the controller's parameters,
// and throws at the first fault. `where` names the list and the index is added to it, giving for
// example "layer 'Base': state 'Run': transitions[2]".
void CheckTransitions(const std::vector<AnimatorStateTransition>& transitions, size_t stateCount,
                      const std::vector<AnimatorControllerParameter>& parameters, const std::string& where) {
    for (size_t t = 0; t < transitions.size(); ++t) {
        const AnimatorStateTransition& transition = transitions[t];
        std::string at = fmt::format("{}[{}]", where, t);
        if (transition.destination < 0 || static_cast<size_t>(transition.destination) >= stateCount)
            Fail(at, "the destination state is out of range");
        // The finite test is needed beside the comparison: NaN < 0 is false, so NaN would pass the
        // second half alone.
        if (!std::isfinite(transition.duration) || transition.duration < 0) Fail(at, "the duration must be 0 or more");
        if (!std::isfinite(transition.exitTime) || transition.exitTime < 0) Fail(at, "the exit time must be 0 or more");
        for (const AnimatorCondition& condition : transition.conditions) {
            // The range has to be settled before the index is used on `parameters` just below.
            if (condition.parameter < 0 || static_cast<size_t>(condition.parameter) >= parameters.size())
                Fail(at, "a condition names a parameter that is out of range");
            const AnimatorControllerParameter& parameter = parameters[static_cast<size_t>(condition.parameter)];
            if (!ConditionSuits(condition.mode, parameter.type))
                Fail(at, fmt::format("the condition on '{}' does not suit its type", parameter.name));
        }
    }
}

}  // namespace

// Takes over the parts, then validates and indexes them in one pass, stopping at the first fault.
// Parameters come first because the transition checks look up their types. A throw here abandons
// the object, so lookups never run on half-filled maps.
AnimatorController::AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimationClipPtr> clips, std::vector<AnimatorControllerLayer> layers)
    : _parameters(std::move(parameters)), _clips(std::move(clips)), _layers(std::move(layers)) {
    SetName(std::move(name));
    // Faults are reported without the controller's name: whoever loads it adds that.
    std::string where;
    for (size_t p = 0; p < _parameters.size(); ++p) {
        AnimatorControllerParameter& parameter = _parameters[p];
        // Written into the controller's own copy, replacing whatever hash the caller had put
        // there.
        parameter.nameHash = Animator::StringToHash(parameter.name);
        // emplace leaves an existing entry alone and reports false. Since the key is the hash, two
        // different names that hash alike are refused as well; lookups by id could not tell them
        // apart.
        if (!_parameterByHash.emplace(parameter.nameHash, static_cast<int>(p)).second)
            Fail(where, fmt::format("parameter '{}' is declared twice", parameter.name));
    }
    std::set<std::string, std::less<>> clipNames;
    for (const AnimationClipPtr& clip : _clips) {
        // Must precede the name check, which dereferences the clip.
        if (!clip) Fail(where, "a clip is missing");
        if (!clipNames.insert(clip->Name()).second)
            Fail(where, fmt::format("clip '{}' is declared twice", clip->Name()));
    }
    std::set<std::string, std::less<>> layerNames;
    for (size_t l = 0; l < _layers.size(); ++l) {
        AnimatorControllerLayer& layer = _layers[l];
        std::string at = fmt::format("layer '{}'", layer.name);
        if (!layerNames.insert(layer.name).second) Fail(at, "the layer is declared twice");
        // Tested ahead of the default state: with no states even the default index 0 is out of
        // range, and the message would point at the wrong cause.
        if (layer.states.empty()) Fail(at, "the layer has no states");
        if (layer.defaultState < 0 || static_cast<size_t>(layer.defaultState) >= layer.states.size())
            Fail(at, "the default state is out of range");
        // One map is added per layer, in step with _layers, because FindState uses the layer's
        // index on _stateByHash.
        auto& byHash = _stateByHash.emplace_back();
        for (size_t s = 0; s < layer.states.size(); ++s) {
            AnimatorState& state = layer.states[s];
            state.nameHash = Animator::StringToHash(state.name);
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            // Both hashes of a state share the layer's map, so FindState takes either form. The
            // two kinds of name must therefore not meet: in layer "Base", a state "Run" also
            // claims "Base.Run", and a second state actually named "Base.Run" is refused.
            if (!byHash.emplace(state.nameHash, static_cast<int>(s)).second ||
                !byHash.emplace(state.fullPathHash, static_cast<int>(s)).second)
                Fail(at, fmt::format("state '{}' is declared twice", state.name));
            if (!std::isfinite(state.speed)) Fail(at, fmt::format("state '{}' has no finite speed", state.name));
            CheckTransitions(state.transitions, layer.states.size(), _parameters,
                             fmt::format("{}: state '{}': transitions", at, state.name));
        }
        CheckTransitions(layer.anyStateTransitions, layer.states.size(), _parameters, at + ": anyState");
    }
}

// Gives the parameter's index in Parameters(), or -1 for an unknown hash; the caller has to test
// for -1 before indexing.
int AnimatorController::FindParameter(int nameHash) const {
    auto found = _parameterByHash.find(nameHash);
    return found == _parameterByHash.end() ? -1 : found->second;
}

int AnimatorController::FindState(int layer, int hash) const {
    // A layer out of range gives the same -1 as an unknown state, so callers may pass an unchecked
    // layer number.
    if (layer < 0 || static_cast<size_t>(layer) >= _stateByHash.size()) return -1;
    const auto& byHash = _stateByHash[static_cast<size_t>(layer)];
    auto found = byHash.find(hash);
    return found == byHash.end() ? -1 : found->second;
}

// A linear search by exact name. The constructor refuses repeated clip names, so there is at most
// one match; null means there is none.
AnimationClipPtr AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClipPtr& clip : _clips)
        if (clip->Name() == name) return clip;
    return nullptr;
}

namespace {

// Reads one controller file; every fault names the member it is in.
class ControllerReader {
public:
    explicit ControllerReader(std::string name) : _name(std::move(name)) {}

    // Parameters and clips must be read before the layers: conditions are resolved against
    // _parameters and states against _clips. Both lists are moved out at the end, so a reader
    // serves for one document.
    std::shared_ptr<AnimatorController> Read(const JSON::JSONNode& root) {
        if (!root.IsObject()) Fail("the document", "must be an object");
        ReadParameters(root["parameters"]);
        ReadClips(root["clips"]);
        const JSON::JSONNode& layers = Array(root["layers"], "layers");
        std::vector<AnimatorControllerLayer> read;
        for (int l = 0; l < layers.Count(); ++l) read.push_back(ReadLayer(layers[l], fmt::format("layers[{}]", l)));
        // The constructor still checks what the reader leaves open, such as repeated names and
        // conditions that do not suit their parameter. make_shared matters too, since SharedGraph
        // relies on shared_from_this.
        return std::make_shared<AnimatorController>(_name, std::move(_parameters), std::move(_clips), std::move(read));
    }

private:
    // Lets an absent list through as well as an array, which is how optional lists are allowed;
    // anything else is a fault.
    static const JSON::JSONNode& Array(const JSON::JSONNode& node, const std::string& where) {
        if (!node.IsNone() && !node.IsArray()) Fail(where, "must be an array");
        return node;
    }
    // For names and keywords, where an empty text is as much a fault as a missing one.
    static std::string Text(const JSON::JSONNode& node, const std::string& where) {
        if (!node.IsString() || node.AsString().empty()) Fail(where, "must be a non-empty text");
        return node.AsString();
    }
    // The fallback stands in for an absent key alone. A key that is present with another kind of
    // value throws, so a mistyped "weight" in the first layer is reported as "layers[0].weight:
    // must be a number" and not replaced by the default.
    static float Number(const JSON::JSONNode& owner, std::string_view key, float fallback, const std::string& where) {
        if (!owner.Has(key)) return fallback;
        const JSON::JSONNode& node = owner[key];
        if (!node.IsNumber()) Fail(where + "." + std::string(key), "must be a number");
        return node.AsFloat();
    }
    // Follows the same rule as Number: absent gives the fallback, a value that is not a boolean
    // throws.
    static bool Flag(const JSON::JSONNode& owner, std::string_view key, bool fallback, const std::string& where) {
        if (!owner.Has(key)) return fallback;
        const JSON::JSONNode& node = owner[key];
        if (!node.IsBoolean()) Fail(where + "." + std::string(key), "must be true or false");
        return node.AsBool();
    }
    static void Object(const JSON::JSONNode& node, const std::string& where) {
        if (!node.IsObject()) Fail(where, "must be an object");
    }

    void ReadParameters(const JSON::JSONNode& list) {
        Array(list, "parameters");
        for (int p = 0; p < list.Count(); ++p) {
            std::string where = fmt::format("parameters[{}]", p);
            const JSON::JSONNode& node = list[p];
            Object(node, where);
            AnimatorControllerParameter parameter;
            parameter.name = Text(node["name"], where + ".name");
            // A parameter without a "type" is a float; an empty or non-text "type" is a fault and
            // does not fall back.
            std::string type = node.Has("type") ? Text(node["type"], where + ".type") : "float";
            if (type == "float") {
                parameter.type = Type::Float;
                parameter.defaultFloat = Number(node, "default", 0, where);
            } else if (type == "int") {
                parameter.type = Type::Int;
                float value = Number(node, "default", 0, where);
                // A fraction differs from its truncation (2.5 against 2) and is refused instead of
                // being rounded. NaN fails the same test, as it is unequal to itself.
                if (value != std::trunc(value) || std::fabs(value) > 2147483647.0f)
                    Fail(where + ".default", "must be a whole number");
                parameter.defaultInt = static_cast<int>(value);
            } else if (type == "bool") {
                parameter.type = Type::Bool;
                parameter.defaultBool = Flag(node, "default", false, where);
            } else if (type == "trigger") {
                // A "default" given for a trigger is not read: triggers start unset.
                parameter.type = Type::Trigger;
            } else {
                Fail(where + ".type", "must be \"float\", \"int\", \"bool\" or \"trigger\"");
            }
            _parameters.push_back(std::move(parameter));
        }
    }

    void ReadClips(const JSON::JSONNode& list) {
        Array(list, "clips");
        for (int c = 0; c < list.Count(); ++c) {
            std::string where = fmt::format("clips[{}]", c);
            const JSON::JSONNode& node = list[c];
            Object(node, where);
            std::string name = Text(node["name"], where + ".name");
            // The length is the one number of a clip that must be given. Number would quietly
            // return its fallback of 0 for an absent key, so presence is tested first.
            if (!node.Has("length")) Fail(where + ".length", "is missing");
            float length = Number(node, "length", 0, where);
            bool loop = Flag(node, "loop", false, where);
            std::vector<AnimationEvent> events;
            const JSON::JSONNode& eventList = Array(node["events"], where + ".events");
            for (int e = 0; e < eventList.Count(); ++e) {
                std::string at = fmt::format("{}.events[{}]", where, e);
                const JSON::JSONNode& item = eventList[e];
                Object(item, at);
                AnimationEvent event;
                event.time = Number(item, "time", 0, at);
                event.functionName = Text(item["function"], at + ".function");
                // Text is not used here because an empty string is a valid event argument; an
                // absent one leaves the member's own default.
                if (item.Has("string")) {
                    if (!item["string"].IsString()) Fail(at + ".string", "must be a text");
                    event.stringParameter = item["string"].AsString();
                }
                event.floatParameter = Number(item, "float", 0, at);
                event.intParameter = static_cast<int>(Number(item, "int", 0, at));
                events.push_back(std::move(event));
            }
            // AnimationClip makes its own checks but does not know its place in the document.
            // Catching and failing again puts "clips[n]" in front of its message.
            try {
                _clips.push_back(std::make_shared<AnimationClip>(name, length, loop, std::move(events)));
            } catch (const std::invalid_argument& e) {
                Fail(where, e.what());
            }
        }
    }

    // Resolves a condition's parameter name to its index in _parameters, the form
    // AnimatorCondition stores. The order of _parameters must therefore stay as read until the
    // controller takes it over.
    int ParameterIndex(const std::string& name, const std::string& where) const {
        for (size_t p = 0; p < _parameters.size(); ++p)
            if (_parameters[p].name == name) return static_cast<int>(p);
        Fail(where, fmt::format("names no parameter '{}'", name));
    }

    // Works on the names of one layer, so a transition cannot lead into another layer. `names` has
    // the order of the layer's states, which makes the position found the state's index.
    static int StateIndex(const std::vector<std::string>& names, const std::string& name, const std::string& where) {
        for (size_t s = 0; s < names.size(); ++s)
            if (names[s] == name) return static_cast<int>(s);
        Fail(where, fmt::format("names no state '{}' of its layer", name));
    }

    static Mode ReadMode(const std::string& text, const std::string& where) {
        if (text == "if") return Mode::If;
        if (text == "ifNot") return Mode::IfNot;
        if (text == "greater") return Mode::Greater;
        if (text == "less") return Mode::Less;
        if (text == "equals") return Mode::Equals;
        if (text == "notEqual") return Mode::NotEqual;
        Fail(where, "must be \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\"");
    }

    // Reads a state's transitions or a layer's any-state list; both have the same form. The
    // document's order is kept because transitions are tried in that order. `states` must hold the
    // names of the whole layer, later states included.
    std::vector<AnimatorStateTransition> ReadTransitions(const JSON::JSONNode& list,
                                                         const std::vector<std::string>& states,
                                                         const std::string& where) const {
        Array(list, where);
        std::vector<AnimatorStateTransition> transitions;
        for (int t = 0; t < list.Count(); ++t) {
            std::string at = fmt::format("{}[{}]", where, t);
            const JSON::JSONNode& node = list[t];
            Object(node, at);
            AnimatorStateTransition transition;
            transition.destination = StateIndex(states, Text(node["to"], at + ".to"), at + ".to");
            // Presence of the key decides, not its value: "exitTime": 0 still makes an exit time,
            // while without the key the 1 stored next is just a filler.
            transition.hasExitTime = node.Has("exitTime");
            transition.exitTime = Number(node, "exitTime", 1, at);
            transition.duration = Number(node, "duration", 0, at);
            transition.offset = Number(node, "offset", 0, at);
            transition.canTransitionToSelf = Flag(node, "canTransitionToSelf", true, at);
            const JSON::JSONNode& conditions = Array(node["conditions"], at + ".conditions");
            for (int c = 0; c < conditions.Count(); ++c) {
                std::string cat = fmt::format("{}.conditions[{}]", at, c);
                const JSON::JSONNode& item = conditions[c];
                Object(item, cat);
                AnimatorCondition condition;
                condition.parameter = ParameterIndex(Text(item["parameter"], cat + ".parameter"), cat + ".parameter");
                Type type = _parameters[static_cast<size_t>(condition.parameter)].type;
                bool flagLike = type == Type::Bool || type == Type::Trigger;
                // A mode that is given is checked here for its spelling alone; whether it suits
                // the parameter's type is checked by the constructor through ConditionSuits. Left
                // out, it means If for a bool or trigger, but a number has no natural test and
                // must name one.
                if (item.Has("mode"))
                    condition.mode = ReadMode(Text(item["mode"], cat + ".mode"), cat + ".mode");
                else if (flagLike)
                    condition.mode = Mode::If;
                else
                    Fail(cat + ".mode", "is needed for a number parameter");
                condition.threshold = Number(item, "threshold", 0, cat);
                transition.conditions.push_back(condition);
            }
            transitions.push_back(std::move(transition));
        }
        return transitions;
    }

    // Goes over the states twice: first for their names, then for their contents. With a single
    // pass, a transition from the first state to the second would name a state not yet known.
    AnimatorControllerLayer ReadLayer(const JSON::JSONNode& node, const std::string& where) const {
        Object(node, where);
        AnimatorControllerLayer layer;
        layer.name = Text(node["name"], where + ".name");
        layer.defaultWeight = Number(node, "weight", 1, where);
        const JSON::JSONNode& states = Array(node["states"], where + ".states");
        std::vector<std::string> names;
        for (int s = 0; s < states.Count(); ++s) {
            std::string at = fmt::format("{}.states[{}]", where, s);
            Object(states[s], at);
            names.push_back(Text(states[s]["name"], at + ".name"));
        }
        // Without this key the index keeps its initial 0, the first state. A layer with no states
        // gets through here in that case and is refused by the constructor.
        if (node.Has("defaultState"))
            layer.defaultState =
                StateIndex(names, Text(node["defaultState"], where + ".defaultState"), where + ".defaultState");
        for (int s = 0; s < states.Count(); ++s) {
            std::string at = fmt::format("{}.states[{}]", where, s);
            const JSON::JSONNode& item = states[s];
            AnimatorState state;
            state.name = names[static_cast<size_t>(s)];
            if (item.Has("clip")) {
                std::string clip = Text(item["clip"], at + ".clip");
                // The state shares the clip object in _clips instead of copying it, so the
                // controller's clip list and its states refer to the same clips.
                for (const AnimationClipPtr& candidate : _clips)
                    if (candidate->Name() == clip) state.clip = candidate;
                // A clip that is named must exist. Only a state with no "clip" key at all keeps a
                // null clip, which is allowed.
                if (!state.clip) Fail(at + ".clip", fmt::format("names no clip '{}'", clip));
            }
            state.speed = Number(item, "speed", 1, at);
            state.transitions = ReadTransitions(item["transitions"], names, at + ".transitions");
            layer.states.push_back(std::move(state));
        }
        layer.anyStateTransitions = ReadTransitions(node["anyState"], names, where + ".anyState");
        return layer;
    }

    std::string _name;
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimationClipPtr> _clips;
};

}  // namespace

// Uses a fresh reader for each call, as Read empties the one it runs on. Faults from reading and
// from the constructor's checks both reach the caller as std::invalid_argument.
std::shared_ptr<AnimatorController> AnimatorController::FromJSON(std::string name, const JSON::JSONNode& root) {
    return ControllerReader(std::move(name)).Read(root);
}

}  // namespace platform
