/*
 * Keeps a source's playback as plain state that the frame moves on. Playing and paused are never
 * both true: Play, Pause and UnPause swap them, while Stop, SetClip and OnDisable clear both and
 * rewind. Requests that are not refused pass through Note, which records them even when they
 * change nothing, such as a Pause while stopped. OnAfterFrame then advances the time and loops or
 * ends the clip.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFields.h"
#include "platform/audio/AudioOutput.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"

namespace platform {

void AudioSource::SetClip(AudioClipPtr clip) {
    _clip = std::move(clip);
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    // std::clamp would let NaN through, and it would then spread into the play time, so NaN
    // becomes the normal pitch.
    _pitch = std::isnan(pitch) ? 1 : std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetTime(float seconds) {
    float length = _clip ? _clip->Length() : 0;
    _time = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0f, length);
}

bool AudioSource::Refused(std::string_view what) {
    if (IsActiveAndEnabled()) return false;
    Log::Warningf("{}: cannot {} a disabled audio source", Name(), what);
    return true;
}

void AudioSource::Note(Call call, const AudioClipPtr& clip, float volumeScale) {
    _calls.push_back({call, clip ? clip->Name() : std::string(), volumeScale, platform::Time::FrameCount()});
    // Only the record list is bounded. After 300 calls 256 records remain, but the counts still
    // add up to 300. The counts are indexed by Call, so a new kind needs a larger _counts.
    if (_calls.size() > kKeptCalls) _calls.pop_front();
    ++_counts[static_cast<size_t>(call)];
}

void AudioSource::Play() {
    if (Refused("play")) return;
    Note(Call::Play, _clip);
    _paused = false;
    _time = 0;
    // Without a clip the call has been recorded, but the source stays stopped.
    _playing = _clip != nullptr;
}

void AudioSource::Stop() {
    Note(Call::Stop, _clip);
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    Note(Call::Pause, _clip);
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void AudioSource::UnPause() {
    Note(Call::UnPause, _clip);
    if (!_paused) return;
    _paused = false;
    _playing = true;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (Refused("play a one-shot on")) return;
    if (!clip) {
        Log::Warningf("{}: PlayOneShot without a clip", Name());
        return;
    }
    Note(Call::PlayOneShot, clip, volumeScale);
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

// Resets as Stop does but without Note, so disabling a source does not show up as a Stop call.
void AudioSource::OnDisable() {
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::OnAfterFrame() {
    if (!_playing || !_clip) return;
    if (AudioOutput::Current().IsPaused() && !_ignoreListenerPause) return;
    // The time runs forward for a negative pitch too: a 0.5 second frame at pitch -2 adds 1
    // second. At pitch 0 it stands still.
    _time += static_cast<float>(platform::Time::UnscaledDeltaTime()) * std::fabs(_pitch);
    float length = _clip->Length();
    if (_time < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot so that loops do not drift: 2.6 in a clip of 2.5 seconds goes on at
        // about 0.1. The length check above keeps fmod from dividing by 0, which would give NaN.
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0;
    }
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    // Clip, volume and pitch go through their setters, so the clamping and the reset on a new clip
    // apply here as well.
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Field("loop", &AudioSource::_loop)
        .Field("mute", &AudioSource::_mute)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::_ignoreListenerPause)
        .Property("output", &AudioSource::OutputGroup, &AudioSource::SetOutputGroup);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::AudioSource);
