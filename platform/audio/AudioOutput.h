#pragma once
// The device's sound output: the global pause and volume the audio listener sets. Paused, sources keep their state
// but their time stands still (unless they ignore the listener's pause). The app and tests may make their own and
// set it current; otherwise a process-wide one is made on first use, which each run of the game (a new host) finds
// unpaused at full volume.

namespace platform {

class AudioOutput {
public:
    AudioOutput() = default;
    // Clears itself as current when it is.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    static AudioOutput& Current();
    // nullptr goes back to the process-wide one.
    static void SetCurrent(AudioOutput* output);

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    float Volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);

private:
    bool _paused = false;
    float _volume = 1;
};

}  // namespace platform
