#pragma once
// One animation as the state machine sees it: a name, a length in seconds, whether it loops, and the events placed
// on it. No curves are kept; nothing is animated. Clips are assets shared by controllers, override controllers and
// the code that swaps them (std::shared_ptr<const AnimationClip>).

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace platform {

class AnimationClip {
public:
    // Throws std::invalid_argument unless the length is positive and finite and every event lies in [0, length].
    // Events are kept in time order (those at one time in the order given).
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationEvent> _events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace platform
