#pragma once
// A named group of clips a scene plays from: one clip by id, or one drawn at random.

#include <string>
#include <vector>

#include "devtools/sound/models/IdentifiedAudioClip.h"

namespace Orvane::Services::GameTools::Sound::models {

struct AudioClipsCategory {
    static void Reflect(platform::TypeBuilder<AudioClipsCategory>& type) {
        type.Field("ID", &AudioClipsCategory::ID).Field("AudioClips", &AudioClipsCategory::AudioClips);
    }

    std::string ID;
    std::vector<IdentifiedAudioClip> AudioClips;
};

}  // namespace Orvane::Services::GameTools::Sound::models
