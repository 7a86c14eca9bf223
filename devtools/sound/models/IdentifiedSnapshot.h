/*
 * Lets a mixer snapshot be stored as text and found again: NameOf writes the path, and Load splits
 * it and asks the audio library for the mixer, then the mixer for the snapshot.
 */
#pragma once
// A mixer snapshot under the id a scene names it by. Files write the snapshot as "<mixer>/<snapshot>", as they write
// mixer groups.

#include <memory>
#include <string>

#include "platform/audio/AudioFields.h"
#include "platform/reflect/TypeBuilder.h"

namespace platform {

struct AudioMixerSnapshotNaming {
    static constexpr const char* kTypeName = "audio mixer snapshot";
    static std::string NameOf(const AudioMixerSnapshot& snapshot) {
        return snapshot.Mixer().Name() + "/" + snapshot.Name();
    }
    static std::shared_ptr<AudioMixerSnapshot> Load(const std::string& path) {
        // Splits at the last slash, so "a/b/Quiet" means snapshot "Quiet" of mixer "a/b". A path
        // without a slash gives null.
        size_t slash = path.rfind('/');
        if (slash == std::string::npos) return nullptr;
        std::shared_ptr<AudioMixer> mixer = AudioLibrary::Current().LoadMixer(path.substr(0, slash));
        return mixer ? mixer->FindSnapshot(path.substr(slash + 1)) : nullptr;
    }
};

// Has to stand before the record below, whose Reflect uses a field of this type.
template <>
struct FieldTraits<std::shared_ptr<AudioMixerSnapshot>>
    : AssetFieldTraits<std::shared_ptr<AudioMixerSnapshot>, AudioMixerSnapshotNaming> {};

}  // namespace platform

namespace Orvane::Services::GameTools::Sound::models {

struct IdentifiedSnapshot {
    static void Reflect(platform::TypeBuilder<IdentifiedSnapshot>& type) {
        type.Field("ID", &IdentifiedSnapshot::ID).Field("Snapshot", &IdentifiedSnapshot::Snapshot);
    }

    std::string ID;
    std::shared_ptr<platform::AudioMixerSnapshot> Snapshot;
};

}  // namespace Orvane::Services::GameTools::Sound::models
