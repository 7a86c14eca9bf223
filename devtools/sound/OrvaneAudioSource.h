#pragma once
// A managed player of one clip, on its own scene object: the sound manager registers it while it plays, and it
// notices by itself when its clip has ended (play time back at 0 and not playing, checked every 0.33 s from its
// first play), then stops once: out of the registry, its end callback run, its object destroyed. A paused source
// keeps its play time and is never taken for ended; a looping clip never ends. Destroying its object stops it too.

#include <functional>
#include <memory>
#include <string>

#include "devtools/sound/models/IdentifiedAudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Services::GameTools::Sound {

class OrvaneAudioSource : public platform::Behaviour {
public:
    using EndCallback = std::function<void(OrvaneAudioSource&)>;
    static constexpr std::string_view kIdPrefix = "OrvaneAudioSource_";
    static constexpr float kEndCheckSeconds = 0.33f;

    static void Reflect(platform::TypeBuilder<OrvaneAudioSource>& type);

    // The prefix, the mixer group's name (when one is given) and the clip's ID, without separators; also the name
    // of the scene object.
    std::string ID;
    platform::Ref<platform::AudioSource> AudioSource;
    models::IdentifiedAudioClip Clip;
    bool IsPaused = false;
    bool IsStopped = false;
    bool IsMuted = false;
    EndCallback OnEnd;

    // Without an audio source one is added to this object; the mixer group, when given, becomes its output.
    void Init(const models::IdentifiedAudioClip& audioClip, std::shared_ptr<platform::AudioMixerGroup> audioMixer,
              platform::AudioSource* audioSource, EndCallback onEnd);

    // From the start of the clip; the first play starts the end watcher.
    void Play();
    // Once; later calls do nothing.
    void Stop();
    void Pause();
    // A paused source goes on where it was; one neither paused nor playing plays from the start; a playing one is
    // left alone.
    void Resume();
    void Mute();
    void UnMute();
    // Stops, takes the new clip and plays it from the start; the ID, the object's name and the mute state stay.
    void Replace(const models::IdentifiedAudioClip& newAudio);

    bool IsWatchingForEnd() const;
    std::string ToString() const;

protected:
    void OnDestroy() override;

private:
    void CheckEnd();

    std::shared_ptr<DevTools::Sequence> _endWatcher;
};

}  // namespace Orvane::Services::GameTools::Sound
