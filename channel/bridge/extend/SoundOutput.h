#pragma once
// The pause switch of the game's sound output, which the SDK saves, turns off and restores around adverts: the audio
// listener's global pause, unless a test installs another output.

namespace Zq::Extend {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool paused) = 0;

    // The installed output, else the audio listener's pause.
    static SoundOutput& Current();
    // Not owned; null goes back to the audio listener.
    static void SetCurrent(SoundOutput* output);
};

}  // namespace Zq::Extend
