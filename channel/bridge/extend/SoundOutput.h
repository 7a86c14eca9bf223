#pragma once
// The pause switch of the game's sound output, which the SDK saves, turns off and restores around adverts. The
// engine's audio model is not part of the platform yet, so the SDK goes through this small interface: the app
// installs an adapter over the audio listener once there is one; until then a plain flag of the run stands in.

namespace Zq::Extend {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    // The installed output, else the run's own flag (not paused at the start of a run).
    static SoundOutput& Current();
    // Not owned; null goes back to the run's flag.
    static void SetCurrent(SoundOutput* output);
};

}  // namespace Zq::Extend
