#pragma once
// The static sound service: plays clips on managed sources (OrvaneAudioSource) and keeps those that play in a
// registry by sound type, in play order, so that they can be stopped, paused, resumed and muted together. Operations
// over several sources work on a snapshot of the registry taken first, so a source that stopping removes is still
// reached. The registry, the muted flags and the active snapshot belong to one run and start empty and unmuted.
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "devtools/sound/OrvaneAudioSource.h"
#include "devtools/sound/SoundType.h"
#include "devtools/sound/models/IdentifiedAudioClip.h"
#include "devtools/sound/models/IdentifiedSnapshot.h"

namespace Orvane::Services::GameTools::Sound {

class SoundManager {
public:
    static constexpr std::string_view AUDIO_SOURCE_IS_NOT_REGISTERED = "AUDIO SOURCE IS NOT REGISTERED";

    using EndCallback = OrvaneAudioSource::EndCallback;
    using Filter = std::function<bool(OrvaneAudioSource&)>;
    using Sources = std::vector<platform::Ref<OrvaneAudioSource>>;

    // On a new object at that world position.
    static OrvaneAudioSource& Play(const glm::vec3& position, const models::IdentifiedAudioClip& audioClip,
                                   std::shared_ptr<platform::AudioMixerGroup> audioMixer, EndCallback onEnd = {});
    // On a new object under the parent.
    static OrvaneAudioSource& Play(platform::SceneObject& parent, const models::IdentifiedAudioClip& audioClip,
                                   std::shared_ptr<platform::AudioMixerGroup> audioMixer, EndCallback onEnd = {});
    // Wraps an existing source: the clip's ID is its name, no mixer group.
    static OrvaneAudioSource& Play(platform::AudioSource& audioSource, platform::AudioClipPtr audioClip, SoundType type,
                                   EndCallback onEnd = {});
    // The registering step: names the object after the ID, mutes it when its type is muted, plays it and registers
    // it (once).
    static OrvaneAudioSource& Play(OrvaneAudioSource& orvaneAudioSource);

    // An unregistered source logs AUDIO_SOURCE_IS_NOT_REGISTERED (Resume: silently) and nothing happens.
    static void Stop(OrvaneAudioSource& orvaneAudioSource);
    static void Pause(OrvaneAudioSource& orvaneAudioSource);
    // A paused source goes on where it was, one that has stopped playing plays again from the start, and a playing
    // one is left alone.
    static OrvaneAudioSource& Resume(OrvaneAudioSource& orvaneAudioSource);

    // The matching registered sources, in registry order, after the operation.
    static Sources Stop(const Filter& filter);
    static Sources Pause(const Filter& filter);
    static Sources Resume(const Filter& filter);
    static Sources Mute(const Filter& filter);
    static Sources UnMute(const Filter& filter);

    static void MuteMusic();
    static void MuteFX();
    static void MuteAll();
    static void UnMuteMusic();
    static void UnMuteFX();
    static void UnMuteAll();
    static bool IsFXMuted();
    static bool IsMusicMuted();

    // Stops every registered source.
    static void Flush();

    // Moves the mixer to the snapshot over that many seconds and keeps it as the active one.
    static void ChangeSnapshot(const models::IdentifiedSnapshot& snapshot, int timeDelay);
    static std::optional<models::IdentifiedSnapshot> ActiveSnapshot();

    // Moves the source to the new clip's type list when the type changes, then Replace.
    static void ChangeAudioOn(OrvaneAudioSource& audioSource, const models::IdentifiedAudioClip& newAudio);

    static bool IsSourceRegistered(const OrvaneAudioSource& audioSource);
    // Every registered source, in registry order.
    static Sources RegisteredSources();

    // Takes the source out of the registry; false (with the warning) when it was not there. The source's own Stop
    // calls it.
    static bool Unregister(const OrvaneAudioSource& audioSource);

private:
    static Sources Apply(const Filter& filter, const std::function<void(OrvaneAudioSource&)>& operation);
    static void SetMuted(SoundType type, bool muted);
};

}  // namespace Orvane::Services::GameTools::Sound
