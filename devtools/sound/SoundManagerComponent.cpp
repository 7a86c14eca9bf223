/*
 * Turns the text ids of a scene into mixer groups, snapshots and clips, and hands the results to
 * SoundManager. Look-ups read the lists of the current Instance and find nothing without one.
 * Play, ChangeSnapshot and ChangeAudioOn resolve all their ids before they call the manager, so a
 * failed look-up leaves the sounds as they were. The component also copies the manager's mute
 * flags into its own fields each frame.
 */
#include "devtools/sound/SoundManagerComponent.h"

#include <stdexcept>

#include "core/log/ZorbelLog.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GameTools::Sound {
namespace {

using Orvane::Services::UI::Console::ZorbelLog;

// The pointer leads into the list itself and holds just as long as that list is not changed or
// destroyed.
template <class T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    for (const T& entry : list) {
        if (entry.ID == id) return &entry;
    }
    return nullptr;
}

}  // namespace

platform::Ref<SoundManagerComponent> SoundManagerComponent::Instance;

void SoundManagerComponent::Reflect(platform::TypeBuilder<SoundManagerComponent>& type) {
    type.Field("Mixers", &SoundManagerComponent::Mixers)
        .Field("Snapshots", &SoundManagerComponent::Snapshots)
        .Field("AudioClips", &SoundManagerComponent::AudioClips)
        .Field("MusicIsMuted", &SoundManagerComponent::MusicIsMuted)
        .Field("FXIsMuted", &SoundManagerComponent::FXIsMuted);
}

void SoundManagerComponent::OnCreate() {
    Instance = this;
}

// The copy goes one way: setting these fields mutes nothing, and the next frame overwrites them.
void SoundManagerComponent::OnFrame() {
    MusicIsMuted = SoundManager::IsMusicMuted();
    FXIsMuted = SoundManager::IsFXMuted();
}

const models::IdentifiedMixer* SoundManagerComponent::GetIdentifiedMixer(const std::string& ID) {
    return Instance ? FindById(Instance->Mixers, ID) : nullptr;
}

const models::IdentifiedSnapshot* SoundManagerComponent::GetIdentifiedSnapshot(const std::string& ID) {
    return Instance ? FindById(Instance->Snapshots, ID) : nullptr;
}

// Returns a copy of the record, so the result outlives changes to the component's lists.
std::optional<models::IdentifiedAudioClip> SoundManagerComponent::GetIdentifiedClip(const std::string& key,
                                                                                    const std::string& ID) {
    const models::AudioClipsCategory* category = Instance ? FindById(Instance->AudioClips, key) : nullptr;
    if (!category || category->AudioClips.empty()) return std::nullopt;
    const auto& clips = category->AudioClips;
    // Tested before the ID, so a lone clip "a" is returned even for the ID "x". Once the category
    // also holds "b", the same call throws.
    if (clips.size() == 1) return clips.front();
    if (ID.empty()) {
        // The run's generator: a fresh one per call would repeat itself for calls made close together.
        return clips[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))];
    }
    if (const models::IdentifiedAudioClip* clip = FindById(clips, ID)) return *clip;
    throw std::invalid_argument(std::string(INVALID_AUDIO_CLIP_ID_ERROR));
}

OrvaneAudioSource* SoundManagerComponent::Play(const std::string& audioClipCategory, const std::string& audioClipID,
                                               const platform::Transform* position,
                                               const std::string& audioMixerGroupID) {
    // Stays null when no mixer group id is given, which leaves the source's output unset.
    std::shared_ptr<platform::AudioMixerGroup> group;
    if (!audioMixerGroupID.empty()) {
        const models::IdentifiedMixer* mixer = GetIdentifiedMixer(audioMixerGroupID);
        // An entry whose group is null is treated like an unknown id. This is settled before the
        // clip, so with both ids wrong just the mixer warning is logged.
        if (!mixer || !mixer->Mixer) {
            ZorbelLog::LogWarning(INVALID_AUDIO_MIXER_ID_ERROR);
            return nullptr;
        }
        group = mixer->Mixer;
    }
    // An unknown clip id throws here and passes through to the caller, before any scene object
    // exists.
    std::optional<models::IdentifiedAudioClip> clip = GetIdentifiedClip(audioClipCategory, audioClipID);
    if (!clip) {
        ZorbelLog::LogWarning(INVALID_AUDIO_CLIP_KEY_ERROR);
        return nullptr;
    }
    // The position is read once; the new object does not follow the transform if that moves later.
    const glm::vec3 at = position   ? position->Position()
                         : Instance ? Instance->GetTransform().Position()
                                    : glm::vec3(0);
    // The source's object is destroyed when the sound ends or is stopped, so callers must not keep
    // this plain pointer beyond that.
    return &SoundManager::Play(at, *clip, std::move(group));
}

// This and the other plain forwards below use no Instance, so they work without a component in the
// scene.
void SoundManagerComponent::Stop(OrvaneAudioSource& orvaneAudioSource) {
    SoundManager::Stop(orvaneAudioSource);
}

SoundManager::Sources SoundManagerComponent::Stop(const SoundManager::Filter& filter) {
    return SoundManager::Stop(filter);
}

void SoundManagerComponent::Pause(OrvaneAudioSource& orvaneAudioSource) {
    SoundManager::Pause(orvaneAudioSource);
}

OrvaneAudioSource& SoundManagerComponent::Resume(OrvaneAudioSource& orvaneAudioSource) {
    return SoundManager::Resume(orvaneAudioSource);
}

void SoundManagerComponent::MuteAll() {
    SoundManager::MuteAll();
}
void SoundManagerComponent::MuteMusic() {
    SoundManager::MuteMusic();
}
void SoundManagerComponent::MuteFX() {
    SoundManager::MuteFX();
}
void SoundManagerComponent::UnMuteAll() {
    SoundManager::UnMuteAll();
}
void SoundManagerComponent::UnMuteMusic() {
    SoundManager::UnMuteMusic();
}
void SoundManagerComponent::UnMuteFX() {
    SoundManager::UnMuteFX();
}

void SoundManagerComponent::ChangeSnapshot(const std::string& ID, int timeDelay) {
    const models::IdentifiedSnapshot* snapshot = GetIdentifiedSnapshot(ID);
    // An entry without a mixer snapshot is refused here, so the manager's active snapshot stays as
    // it was.
    if (!snapshot || !snapshot->Snapshot) {
        ZorbelLog::LogWarning(INVALID_AUDIO_SNAPSHOT_ID_ERROR);
        return;
    }
    SoundManager::ChangeSnapshot(*snapshot, timeDelay);
}

void SoundManagerComponent::ChangeAudioOn(OrvaneAudioSource& audioSource, const std::string& category,
                                          const std::string& id) {
    // With an empty id and several clips this is a random draw, which may pick the clip already
    // playing.
    std::optional<models::IdentifiedAudioClip> clip = GetIdentifiedClip(category, id);
    if (!clip) {
        ZorbelLog::LogWarning(INVALID_AUDIO_CLIP_KEY_ERROR);
        return;
    }
    SoundManager::ChangeAudioOn(audioSource, *clip);
}

}  // namespace Orvane::Services::GameTools::Sound

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::Sound::SoundManagerComponent);
