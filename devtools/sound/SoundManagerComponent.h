#pragma once
// The scene's side of the sound manager: it holds the scene's named mixer groups, mixer snapshots and clip
// categories and resolves text ids into them for the static operations, which forward to SoundManager. The
// component created last is `Instance` and serves every look-up. An unknown mixer, snapshot or category (or an
// empty category) logs its text through the untagged warning and plays or changes nothing; a clip id missing from
// a category of several clips throws INVALID_AUDIO_CLIP_ID_ERROR to the caller.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/sound/SoundManager.h"
#include "devtools/sound/models/AudioClipsCategory.h"
#include "devtools/sound/models/IdentifiedMixer.h"
#include "devtools/sound/models/IdentifiedSnapshot.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Services::GameTools::Sound {

class SoundManagerComponent : public platform::Behaviour {
public:
    static constexpr std::string_view INVALID_AUDIO_MIXER_ID_ERROR = "INVALID AUDIO MIXER ID";
    static constexpr std::string_view INVALID_AUDIO_SNAPSHOT_ID_ERROR = "INVALID AUDIO SNAPSHOT ID";
    static constexpr std::string_view INVALID_AUDIO_CLIP_KEY_ERROR = "INVALID AUDIO CLIP KEY";
    static constexpr std::string_view INVALID_AUDIO_CLIP_ID_ERROR = "INVALID AUDIO CLIP ID";

    static void Reflect(platform::TypeBuilder<SoundManagerComponent>& type);

    // Set to each component as it is created; empty once that one is gone.
    static platform::Ref<SoundManagerComponent> Instance;

    std::vector<models::IdentifiedMixer> Mixers;
    std::vector<models::IdentifiedSnapshot> Snapshots;
    std::vector<models::AudioClipsCategory> AudioClips;
    // Copies of the manager's flags, refreshed every frame, for inspection only.
    bool MusicIsMuted = false;
    bool FXIsMuted = false;

    // An empty clip id or mixer group id is none. Without a position the component's own object gives it. Null when
    // nothing plays.
    static OrvaneAudioSource* Play(const std::string& audioClipCategory, const std::string& audioClipID = {},
                                   const platform::Transform* position = nullptr,
                                   const std::string& audioMixerGroupID = {});
    static void Stop(OrvaneAudioSource& orvaneAudioSource);
    static SoundManager::Sources Stop(const SoundManager::Filter& filter);
    static void Pause(OrvaneAudioSource& orvaneAudioSource);
    static OrvaneAudioSource& Resume(OrvaneAudioSource& orvaneAudioSource);
    static void MuteAll();
    static void MuteMusic();
    static void MuteFX();
    static void UnMuteAll();
    static void UnMuteMusic();
    static void UnMuteFX();
    static void ChangeSnapshot(const std::string& ID, int timeDelay);
    static void ChangeAudioOn(OrvaneAudioSource& audioSource, const std::string& category, const std::string& id = {});

    // First match in list order, exact text; null (or none) when nothing matches or there is no Instance.
    static const models::IdentifiedMixer* GetIdentifiedMixer(const std::string& ID);
    static const models::IdentifiedSnapshot* GetIdentifiedSnapshot(const std::string& ID);
    // The category `key` decides: several clips and no ID, one drawn at random; several and an ID, the clip of that
    // ID (none: throws INVALID_AUDIO_CLIP_ID_ERROR); one clip, that clip whatever the ID; none, no clip.
    static std::optional<models::IdentifiedAudioClip> GetIdentifiedClip(const std::string& key,
                                                                        const std::string& ID = {});

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Orvane::Services::GameTools::Sound
