#pragma once
// Plays the game's two background tunes: the classic one everywhere, the daily one while the daily race is shown.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SoundController : public platform::Behaviour {
public:
    enum class BgmTypeEnum { daily = 0, classic = 1 };

    static void Reflect(platform::TypeBuilder<SoundController>& type);

    // The first one created, or null.
    static SoundController* Instance() { return _instance.Get(); }

    // Restarts the background source with the tune of that type; other values do nothing.
    void PlayBgm(BgmTypeEnum type);
    void Init() { PlayBgm(BgmTypeEnum::classic); }
    void Mute();
    void Unmute();
    void PlaySoundEffect() {}

    platform::Ref<platform::AudioSource> _audioSourceBgm;
    platform::AudioClipPtr _audioClipDaily;
    platform::AudioClipPtr _audioClipClassic;
    platform::Ref<platform::AudioSource> _audioSourceEffect;

protected:
    void OnCreate() override;

private:
    inline static platform::Ref<SoundController> _instance;
};
