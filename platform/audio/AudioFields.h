#pragma once
// How content files write the audio model's values: a clip by its library name, a mixer group as
// "<mixer>/<group>". Include it where a type lists a field of these kinds.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/AssetFieldTraits.h"

namespace platform {

struct AudioClipNaming {
    static constexpr const char* kTypeName = "audio clip";
    static std::string NameOf(const AudioClip& clip) { return clip.Name(); }
    static AudioClipPtr Load(const std::string& name) { return AudioLibrary::Current().LoadClip(name); }
};

struct AudioMixerGroupNaming {
    static constexpr const char* kTypeName = "audio mixer group";
    static std::string NameOf(const AudioMixerGroup& group) { return group.Mixer().Name() + "/" + group.Name(); }
    static std::shared_ptr<AudioMixerGroup> Load(const std::string& path) {
        size_t slash = path.rfind('/');
        if (slash == std::string::npos) return nullptr;
        std::shared_ptr<AudioMixer> mixer = AudioLibrary::Current().LoadMixer(path.substr(0, slash));
        return mixer ? mixer->FindGroup(path.substr(slash + 1)) : nullptr;
    }
};

template <>
struct FieldTraits<AudioClipPtr> : AssetFieldTraits<AudioClipPtr, AudioClipNaming> {};
template <>
struct FieldTraits<std::shared_ptr<AudioMixerGroup>>
    : AssetFieldTraits<std::shared_ptr<AudioMixerGroup>, AudioMixerGroupNaming> {};

}  // namespace platform
