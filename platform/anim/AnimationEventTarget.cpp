/*
 * Keeps one handler per function name and runs the one an event names.
 */
#include "platform/anim/AnimationEventTarget.h"

namespace platform {

bool AnimationEventTarget::ReceiveAnimationEvent(const AnimationEvent& event) {
    auto found = _handlers.find(event.functionName);
    if (found == _handlers.end()) return false;
    // A copy, so that a handler may replace itself.
    Handler handler = found->second;
    handler(event);
    return true;
}

void AnimationEventTarget::OnAnimationEvent(std::string functionName, Handler handler) {
    _handlers[std::move(functionName)] = std::move(handler);
}

// The wrapper drops the event's parameters, so both kinds of handler share one map and a later
// registration replaces either kind under the same name.
void AnimationEventTarget::OnAnimationEvent(std::string functionName, std::function<void()> handler) {
    OnAnimationEvent(std::move(functionName),
                     Handler([handler = std::move(handler)](const AnimationEvent&) { handler(); }));
}

}  // namespace platform
