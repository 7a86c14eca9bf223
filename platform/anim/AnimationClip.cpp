/*
 * Validates a clip's length and events once, at construction, and puts the events in time order,
 * so that code playing the clip can divide by the length and walk the list without checks.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : _name(std::move(name)), _length(length), _loop(loop), _events(std::move(events)) {
    // The finiteness test is needed because NaN would pass the comparison with zero.
    if (!std::isfinite(length) || length <= 0)
        throw std::invalid_argument(fmt::format("clip '{}': the length must be a positive number of seconds", _name));
    for (const AnimationEvent& event : _events)
        if (!std::isfinite(event.time) || event.time < 0 || event.time > length)
            throw std::invalid_argument(fmt::format("clip '{}': event '{}' at {} s lies outside the clip's {} s", _name,
                                                    event.functionName, event.time, length));
    std::stable_sort(_events.begin(), _events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace platform
