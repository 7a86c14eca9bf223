#pragma once
// A clip of the audio library under the id scenes and code name it by, with the kind of sound it is.

#include <string>

#include "devtools/sound/SoundType.h"
#include "platform/audio/AudioFields.h"
#include "platform/reflect/TypeBuilder.h"

namespace Orvane::Services::GameTools::Sound::models {

struct IdentifiedAudioClip {
    static void Reflect(platform::TypeBuilder<IdentifiedAudioClip>& type) {
        type.Field("ID", &IdentifiedAudioClip::ID)
            .Field("Type", &IdentifiedAudioClip::Type)
            .Field("AudioClip", &IdentifiedAudioClip::AudioClip);
    }

    IdentifiedAudioClip() = default;
    IdentifiedAudioClip(platform::AudioClipPtr clip, std::string id, SoundType type = SoundType::FX)
        : ID(std::move(id)), Type(type), AudioClip(std::move(clip)) {}

    std::string ID;
    SoundType Type = SoundType::FX;
    platform::AudioClipPtr AudioClip;
};

}  // namespace Orvane::Services::GameTools::Sound::models
