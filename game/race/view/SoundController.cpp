/*
 * Switches one background audio source between two clips and mutes it, with the first component
 * created kept as the shared instance. PlayBgm, Mute and Unmute each test the source first, so
 * they do nothing where none is set.
 */
#include "game/race/view/SoundController.h"

#include "platform/audio/AudioFields.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SoundController);

void SoundController::Reflect(platform::TypeBuilder<SoundController>& type) {
    type.Field("_audioSourceBgm", &SoundController::_audioSourceBgm)
        .Field("_audioClipDaily", &SoundController::_audioClipDaily)
        .Field("_audioClipClassic", &SoundController::_audioClipClassic)
        .Field("_audioSourceEffect", &SoundController::_audioSourceEffect);
}

void SoundController::OnCreate() {
    if (!_instance) _instance = Object().GetComponent<SoundController>();
}

void SoundController::PlayBgm(BgmTypeEnum type) {
    // Rejected before Stop, so a value outside the two types leaves the current tune playing.
    if (type != BgmTypeEnum::daily && type != BgmTypeEnum::classic) return;
    if (!_audioSourceBgm) return;
    _audioSourceBgm->Stop();
    _audioSourceBgm->SetClip(type == BgmTypeEnum::daily ? _audioClipDaily : _audioClipClassic);
    _audioSourceBgm->Play();
}

void SoundController::Mute() {
    if (_audioSourceBgm) _audioSourceBgm->SetMute(true);
}

void SoundController::Unmute() {
    if (_audioSourceBgm) _audioSourceBgm->SetMute(false);
}
