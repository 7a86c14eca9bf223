/*
 * Carries one sound from start to end on its scene object. Init binds the clip, mixer group and
 * engine source; Play starts the source and a repeating check that calls Stop once the clip has
 * run out. Stop is the common end, whether called by hand, by the check or on destruction: it
 * unregisters the sound, tells OnEnd and destroys the object. IsStopped lets that happen once per
 * Init.
 */
#include "devtools/sound/OrvaneAudioSource.h"

#include <fmt/format.h>

#include "core/sequence/Sequence.h"
#include "devtools/sound/SoundManager.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::Sound {

void OrvaneAudioSource::Reflect(platform::TypeBuilder<OrvaneAudioSource>& type) {
    type.Field("ID", &OrvaneAudioSource::ID)
        .Field("AudioSource", &OrvaneAudioSource::AudioSource)
        .Field("Clip", &OrvaneAudioSource::Clip)
        .Field("IsPaused", &OrvaneAudioSource::IsPaused)
        .Field("IsStopped", &OrvaneAudioSource::IsStopped)
        .Field("IsMuted", &OrvaneAudioSource::IsMuted);
}

void OrvaneAudioSource::Init(const models::IdentifiedAudioClip& audioClip,
                             std::shared_ptr<platform::AudioMixerGroup> audioMixer, platform::AudioSource* audioSource,
                             EndCallback onEnd) {
    Clip = audioClip;
    // The parts are joined without a separator: a group "FX" and a clip id "jump" give the prefix
    // followed by "FXjump". Without a group the middle part is empty.
    ID = std::string(kIdPrefix) + (audioMixer ? audioMixer->Name() : "") + audioClip.ID;
    IsPaused = IsStopped = IsMuted = false;
    OnEnd = std::move(onEnd);
    if (!audioSource) {
        audioSource = &Object().AddComponent<platform::AudioSource>();
        // Keeps the added source silent until Play is called.
        audioSource->SetPlayOnAwake(false);
    }
    AudioSource = audioSource;
    if (audioSource->Clip() != audioClip.AudioClip) audioSource->SetClip(audioClip.AudioClip);
    // The group is moved away here, so this has to stay below the line that reads its name for the
    // ID.
    if (audioMixer) audioSource->SetOutputGroup(std::move(audioMixer));
}

void OrvaneAudioSource::Play() {
    if (AudioSource) AudioSource->Play();
    // One check serves the sound for good; a second Play restarts the source without adding
    // another.
    if (_endWatcher) return;
    platform::Ref<OrvaneAudioSource> self(this);
    _endWatcher = DevTools::Sequence::RunRepeat(
        [self] {
            if (self) self->CheckEnd();
        },
        -1, 0, kEndCheckSeconds);
}

void OrvaneAudioSource::CheckEnd() {
    platform::AudioSource* source = AudioSource.Get();
    if (IsStopped || IsPaused || !source) return;
    // A clip that has run out is back at 0 and silent. Time 0 alone would also match one that has
    // just started, and a source paused directly, not through Pause, is silent too, so all three
    // are asked.
    if (source->Time() == 0 && !source->IsPlaying() && !source->IsPaused()) Stop();
}

void OrvaneAudioSource::Stop() {
    if (IsStopped) return;
    // Set before the rest because destroying the object leads to OnDestroy, which calls Stop
    // again, and OnEnd may do so as well.
    IsStopped = true;
    SoundManager::Unregister(*this);
    if (_endWatcher && _endWatcher->IsRunning()) _endWatcher->StopNow();
    if (AudioSource) AudioSource->Stop();
    // The object goes whatever the callback does: a throwing callback must not leave a silent source behind.
    struct DestroyAfter {
        platform::SceneObject& object;
        ~DestroyAfter() {
            // When Stop comes from OnDestroy the object is already going and must not be destroyed
            // a second time.
            if (!object.IsDestroyPending()) object.Destroy();
        }
    } destroyAfter{Object()};
    if (OnEnd) OnEnd(*this);
}

void OrvaneAudioSource::Pause() {
    if (IsPaused) return;
    IsPaused = true;
    if (AudioSource) AudioSource->Pause();
}

// A paused sound goes on from where it was; one that is not paused but silent is started through
// Play, which also sets up the end check if there is none yet.
void OrvaneAudioSource::Resume() {
    if (IsPaused) {
        IsPaused = false;
        if (AudioSource) AudioSource->UnPause();
    } else if (AudioSource && !AudioSource->IsPlaying()) {
        Play();
    }
}

void OrvaneAudioSource::Mute() {
    IsMuted = true;
    if (AudioSource) AudioSource->SetMute(true);
}

void OrvaneAudioSource::UnMute() {
    IsMuted = false;
    if (AudioSource) AudioSource->SetMute(false);
}

void OrvaneAudioSource::Replace(const models::IdentifiedAudioClip& newAudio) {
    // CheckEnd ignores a paused sound, so a flag left set would keep the new clip's end from being
    // noticed. The ID, OnEnd and the running check carry over from the old clip.
    IsPaused = false;
    Clip = newAudio;
    if (!AudioSource) return;
    AudioSource->Stop();
    AudioSource->SetClip(newAudio.AudioClip);
    AudioSource->Play();
}

bool OrvaneAudioSource::IsWatchingForEnd() const {
    return _endWatcher && _endWatcher->IsRunning();
}

std::string OrvaneAudioSource::ToString() const {
    return fmt::format("{{ID: {}, AudioSource: {}, Clip: {}, IsPaused: {}, IsStopped: {}, OnEnd: {}}}", ID,
                       AudioSource ? AudioSource->Object().Name() : "null",
                       Clip.AudioClip ? Clip.AudioClip->Name() : "null", IsPaused ? "True" : "False",
                       IsStopped ? "True" : "False", OnEnd ? "set" : "null");
}

// Covers an object destroyed from outside, which is still unregistered and reported to OnEnd.
// After an ordinary Stop this call returns at once.
void OrvaneAudioSource::OnDestroy() {
    Stop();
}

}  // namespace Orvane::Services::GameTools::Sound

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::Sound::OrvaneAudioSource);
