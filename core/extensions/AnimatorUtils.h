#pragma once
// Waits for animations from routines: play a state and go on once it has played through (a panel's closing
// animation before the panel is hidden).

#include <string>

#include "platform/anim/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace Orvane::Tools::Extensions {

class AnimatorUtils {
public:
    // Plays the state from its start on the layer, waits one frame, then waits until the layer's current state is
    // another one or its normalised time has reached 1. Ends at once when the animator goes away meanwhile.
    static platform::Routine PlayAndWaitAnimationEnd(platform::Ref<platform::Animator> animator, std::string stateName,
                                                     int layerIndex = 0);
};

}  // namespace Orvane::Tools::Extensions
