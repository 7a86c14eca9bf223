#pragma once
// The sound test scene's component: each operation, bound to a button of the scene, tries one operation of the
// sound manager on the scene's categories "Music" and "Fx" and reports through the plain log.

#include "core/extensions/EventMethodTarget.h"
#include "devtools/sound/OrvaneAudioSource.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Behaviour.h"

class testSound : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<testSound>& type);

    // The last sources played, for every instance.
    static platform::Ref<Orvane::Services::GameTools::Sound::OrvaneAudioSource> playedMusic;
    static platform::Ref<Orvane::Services::GameTools::Sound::OrvaneAudioSource> playedFx;

    testSound();

    void PlayMusic();
    void PlayFx();
    void Stop();
    void Pause();
    void Resume();
    void MuteAll();
    void MuteMusic();
    void MuteFx();
    void UnMuteAll();
    void UnMuteMusic();
    void UnMuteFx();
    void ChangeSnapshotToTest();
    void ChangeSnapshotToMute();
    void ChangeAudio();
};
