#pragma once
// Lets a behaviour receive the animation events of its object's animator. Mix it into the behaviour and register a
// handler per function name, usually in the constructor:
//
//     class AnimatorEvents : public platform::Behaviour, public platform::AnimationEventTarget {
//     public:
//         AnimatorEvents() { OnAnimationEvent("LaunchGame", [this] { _game->Play(); }); }
//     };
//
// When a clip passes an event, the animator offers it to every enabled behaviour of its own object that is an
// AnimationEventTarget, in component order; each that has a handler of that name runs it. An event nobody handles
// is logged as a warning. A behaviour may instead override ReceiveAnimationEvent to take every event itself.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/anim/AnimationEvent.h"

namespace platform {

class AnimationEventTarget {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    virtual ~AnimationEventTarget() = default;

    // Runs the handler registered under the event's function name; false when there is none.
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event);

protected:
    // Replaces a handler of the same name.
    void OnAnimationEvent(std::string functionName, Handler handler);
    void OnAnimationEvent(std::string functionName, std::function<void()> handler);

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace platform
