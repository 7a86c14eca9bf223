#pragma once
// The points of a frame where services that are not behaviours hook in (Host::AddHook), in frame order, and the
// application events they can follow (Host::AddEventHook).

#include <cstddef>

namespace platform {

enum class FramePhase {
    Input,           // first: scripted input
    PhysicsStep,     // each physics step, before the behaviours' OnPhysicsStep
    Simulate,        // each physics step, after OnPhysicsStep: the physics world advances
    PhysicsEvents,   // each physics step, after Simulate: trigger and collision events
    Frame,           // before the behaviours' OnFrame
    FrameDone,       // after OnFrame, before the frame-wait routines resume
    AfterFrame,      // before the behaviours' OnAfterFrame
    AfterFrameDone,  // after OnAfterFrame, before the end-of-frame routines resume
    FrameEnd,        // last: after deferred destructions and scene loads (the key-value store commits here)
};
inline constexpr size_t kFramePhaseCount = static_cast<size_t>(FramePhase::FrameEnd) + 1;

enum class HostEvent {
    Focus,  // the argument is the new focus state
    Pause,  // the argument is the new pause state
    Quit,   // the argument is always true
};
inline constexpr size_t kHostEventCount = static_cast<size_t>(HostEvent::Quit) + 1;

}  // namespace platform
