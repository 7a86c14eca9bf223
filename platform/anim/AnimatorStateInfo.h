#pragma once
// What an animator reports of a layer: the state it plays (or blends to) and the clips with their blend weights.

#include <string>
#include <string_view>

#include "platform/anim/AnimationClip.h"

namespace platform {

struct AnimatorStateInfo {
    std::string name;  // the state's name; empty when the layer plays nothing
    std::string layerName;
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "<layer>.<state>"
    // Loops counted in the integer part; a state that does not loop goes on past 1 once its clip has ended.
    float normalizedTime = 0;
    float length = 0;  // seconds of the clip as it plays (an override's), 1 for a state without clip
    float speed = 1;   // the state's own speed
    bool loop = false;

    // The state's name, or "<layer>.<state>".
    bool IsName(std::string_view stateName) const;
};

struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 0;
};

}  // namespace platform
