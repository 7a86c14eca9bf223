#pragma once
// Test support for the timing layer: hooks that tell where the host is in its frame, so that each queued action,
// continuation and sequence step can be pinned to a frame and a phase as "<frame>:<phase>". Make the probe right
// after the host, before anything that adds hooks of its own (the executor), so its labels are set first.

#include <string>
#include <vector>

#include "platform/loop/Host.h"
#include "platform/loop/Time.h"

namespace timingtest {

class FrameProbe {
public:
    explicit FrameProbe(platform::Host& host) {
        using platform::FramePhase;
        host.AddHook(FramePhase::Input, [this] { phase = "input"; });
        host.AddHook(FramePhase::PhysicsStep, [this] { phase = "physics"; });
        host.AddHook(FramePhase::Frame, [this] { phase = "frame"; });
        host.AddHook(FramePhase::FrameDone, [this] { phase = "frame routines"; });
        host.AddHook(FramePhase::AfterFrame, [this] { phase = "after frame"; });
        host.AddHook(FramePhase::AfterFrameDone, [this] { phase = "end-of-frame routines"; });
        host.AddHook(FramePhase::FrameEnd, [this] { phase = "between frames"; });
    }

    // "<frame>:<phase>", and " <what>" when given.
    std::string Where(const std::string& what = {}) const {
        return std::to_string(platform::Time::FrameCount()) + ":" + phase + (what.empty() ? "" : " " + what);
    }
    void Note(const std::string& what = {}) { notes.push_back(Where(what)); }

    std::string phase = "between frames";
    std::vector<std::string> notes;
};

}  // namespace timingtest
