#pragma once
// A mixer group under the id a scene names it by.

#include <memory>
#include <string>

#include "platform/audio/AudioFields.h"
#include "platform/reflect/TypeBuilder.h"

namespace Orvane::Services::GameTools::Sound::models {

struct IdentifiedMixer {
    static void Reflect(platform::TypeBuilder<IdentifiedMixer>& type) {
        type.Field("ID", &IdentifiedMixer::ID).Field("Mixer", &IdentifiedMixer::Mixer);
    }

    std::string ID;
    std::shared_ptr<platform::AudioMixerGroup> Mixer;
};

}  // namespace Orvane::Services::GameTools::Sound::models
