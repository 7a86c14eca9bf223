#pragma once
// A call placed at a time of an animation clip: when the playing state passes that time, the animator hands it to
// the animation-event targets of its object (see AnimationEventTarget), which run the handler named functionName.

#include <string>

namespace platform {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

}  // namespace platform
