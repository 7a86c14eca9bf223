#pragma once
// A player of one clip, as state: clip, volume, pitch, loop, mute, its output group, whether it plays or is paused,
// and its play time, which runs with the frame (in OnAfterFrame, on unscaled time times the pitch, as sound does not
// follow the time scale) and stands still while the listener is paused. A clip that ends without looping stops the
// source and its time goes back to 0; a looping one wraps. Play, Stop, Pause, UnPause and PlayOneShot are recorded
// with their frame (the last kKeptCalls), so tests can see what code asked for; a one-shot plays over the source
// without changing its clip or state.
//
// Enabled with playOnAwake and a clip, it plays; disabled, it stops. A source that is not active and enabled
// refuses to play, with a warning, as the engine does.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

class AudioSource : public Behaviour {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    static constexpr size_t kKeptCalls = 256;

    enum class Call { Play, Stop, Pause, UnPause, PlayOneShot };
    struct CallRecord {
        Call call;
        std::string clip;  // the clip's name; empty without one
        float volumeScale = 1;
        int64_t frame = 0;
    };

    const AudioClipPtr& Clip() const { return _clip; }
    // Stops what was playing; the new clip plays at the next Play.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // clamped to [-3, 3]
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlaysOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    bool IgnoresListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return _output; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { _output = std::move(group); }

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip.
    float Time() const { return _time; }
    // Clamped to the clip's length (0 without clip).
    void SetTime(float seconds);

    // From the start of the clip (nothing plays without one).
    void Play();
    void Stop();
    // Only a playing source pauses; only a paused one goes on.
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

    const std::deque<CallRecord>& Calls() const { return _calls; }
    // Calls of that kind over the source's life.
    int64_t CountOf(Call call) const { return _counts[static_cast<size_t>(call)]; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    bool Refused(std::string_view what);
    void Note(Call call, const AudioClipPtr& clip, float volumeScale = 1);

    AudioClipPtr _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    bool _ignoreListenerPause = false;
    std::shared_ptr<AudioMixerGroup> _output;
    bool _playing = false;
    bool _paused = false;
    float _time = 0;
    std::deque<CallRecord> _calls;
    int64_t _counts[5] = {};
};

}  // namespace platform
