#pragma once
// An animator's state machine: parameters with their defaults, the clips, and layers of states joined by
// transitions. Immutable once made, and shared by every animator that runs it (loaded through
// AnimatorControllerLibrary from content/animators/<name>.json; FromJSON documents the form).
//
// Transitions: a state's transitions, and its layer's any-state transitions (tried first), are tried in order after
// the state has advanced in a frame; the first whose conditions all hold, and whose exit time (when it has one) has
// been reached, starts. An exit time below 1 is reached each time the normalised time passes n + exitTime; one of 1
// or more once the normalised time has reached it. Triggers a starting transition tests are consumed.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/RuntimeAnimatorController.h"

namespace Orvane::Libs::JSON {
class JSONNode;
}

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // filled by the controller
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index among the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destination = 0;  // index among the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalised time of the source state
    float duration = 0;               // seconds of blend, on the animator's clock
    float offset = 0;                 // normalised time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be null: the state then lasts one second and plays nothing
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
    int nameHash = 0;      // of the name; filled by the controller
    int fullPathHash = 0;  // of "<layer name>.<state name>"
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
};

// Always held by std::shared_ptr (FromJSON and the library make it so), since animators share it.
class AnimatorController : public RuntimeAnimatorController, public std::enable_shared_from_this<AnimatorController> {
public:
    // Throws std::invalid_argument when an index is out of range, a name is repeated, a condition does not suit its
    // parameter's type, or a layer has no states.
    AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                       std::vector<AnimationClipPtr> clips, std::vector<AnimatorControllerLayer> layers);

    // The JSON form (every member but names optional):
    //   { "parameters": [ {"name": "Move", "type": "float"|"int"|"bool"|"trigger", "default": 0} ],
    //     "clips": [ {"name": "Run", "length": 0.8, "loop": true,
    //                 "events": [ {"time": 0.4, "function": "Step", "string": "", "float": 0, "int": 0} ]} ],
    //     "layers": [ {"name": "Base Layer", "weight": 1, "defaultState": "Idle",
    //                  "states": [ {"name": "Idle", "clip": "Idle", "speed": 1,
    //                               "transitions": [ {"to": "Run", "exitTime": 0.9, "duration": 0.25, "offset": 0,
    //                                                 "conditions": [ {"parameter": "Move", "mode": "greater",
    //                                                                  "threshold": 0.1} ]} ]} ],
    //                  "anyState": [ {"to": "Hit", "canTransitionToSelf": false, "conditions": [...]} ]} ] }
    // Modes: "if", "ifNot" (bool, trigger; the default for them), "greater", "less" (float, int), "equals",
    // "notEqual" (int). A transition has an exit time exactly when "exitTime" is given. A layer's default state is
    // its first unless named; its weight defaults to 1. Throws std::invalid_argument naming the faulty member.
    static std::shared_ptr<AnimatorController> FromJSON(std::string name, const Orvane::Libs::JSON::JSONNode& root);

    const AnimatorController* Graph() const override { return this; }
    std::shared_ptr<const AnimatorController> SharedGraph() const override { return shared_from_this(); }
    AnimationClipPtr ResolveClip(const AnimationClipPtr& original) const override { return original; }

    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimationClipPtr>& Clips() const { return _clips; }
    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }

    // -1 when there is none.
    int FindParameter(int nameHash) const;
    // A state by the hash of its name or of "<layer>.<state>"; -1 when the layer has none.
    int FindState(int layer, int hash) const;
    AnimationClipPtr FindClip(std::string_view name) const;

private:
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimationClipPtr> _clips;
    std::vector<AnimatorControllerLayer> _layers;
    std::unordered_map<int, int> _parameterByHash;
    std::vector<std::unordered_map<int, int>> _stateByHash;  // per layer, both hashes
};

}  // namespace platform
