/*
 * Plays clips on managed sources and keeps the playing ones in lists by sound type, so that one
 * call can reach many of them. The overloads that build a source give it a clip and an audio
 * source, then go through Play(OrvaneAudioSource&), which applies the type's mute flag, starts the
 * sound and registers it. Stopping runs the other way: the manager calls the source's Stop, and
 * the source takes itself out through Unregister. Calls with a filter share Apply, which walks a
 * copy of the lists because its operations may change them.
 */
#include "devtools/sound/SoundManager.h"

#include <algorithm>
#include <utility>

#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Services::GameTools::Sound {
namespace {

using Orvane::Services::UI::Console::ZorbelLog;

// What the manager remembers during a run. A list emptied by Remove stays in place, so the order
// of types set by their first sounds holds until the run ends.
struct SoundRun {
    // Types in the order their first sound played; sources in the order they were registered.
    std::vector<std::pair<SoundType, SoundManager::Sources>> active;
    bool fxMuted = false;
    bool musicMuted = false;
    std::optional<models::IdentifiedSnapshot> activeSnapshot;
};

SoundRun& Run() {
    static platform::RunState<SoundRun> state;
    return state.Get();
}

// Finds a type's list, or with `create` appends an empty one. The pointer leads into the vector,
// so a later call that adds a type may invalidate it: use it before asking for another list.
// Without `create` a missing list gives null.
SoundManager::Sources* ListOf(SoundType type, bool create) {
    auto& active = Run().active;
    for (auto& [listType, list] : active) {
        if (listType == type) return &list;
    }
    if (!create) return nullptr;
    return &active.emplace_back(type, SoundManager::Sources{}).second;
}

// Compares object addresses, so two sources playing the same clip under the same ID still count as
// different ones.
bool Contains(const SoundManager::Sources& list, const OrvaneAudioSource& source) {
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &source; });
}

bool Remove(SoundManager::Sources& list, const OrvaneAudioSource& source) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == &source; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool IsMuted(SoundType type) {
    return type == SoundType::Music ? Run().musicMuted : Run().fxMuted;
}

void WarnNotRegistered() {
    ZorbelLog::LogWarning(SoundManager::AUDIO_SOURCE_IS_NOT_REGISTERED);
}

// Init comes before Play because Play reads the ID and the clip type it sets. The null audio
// source makes Init add one to the object.
OrvaneAudioSource& MakeSource(platform::SceneObject& object, const models::IdentifiedAudioClip& audioClip,
                              std::shared_ptr<platform::AudioMixerGroup> audioMixer, SoundManager::EndCallback onEnd) {
    auto& source = object.AddComponent<OrvaneAudioSource>();
    source.Init(audioClip, std::move(audioMixer), nullptr, std::move(onEnd));
    return SoundManager::Play(source);
}

}  // namespace

OrvaneAudioSource& SoundManager::Play(const glm::vec3& position, const models::IdentifiedAudioClip& audioClip,
                                      std::shared_ptr<platform::AudioMixerGroup> audioMixer, EndCallback onEnd) {
    // The bare prefix is a passing name; Play(source) renames the object to the full ID once Init
    // has built it.
    platform::SceneObject& object = platform::SceneObject::Create(std::string(OrvaneAudioSource::kIdPrefix));
    object.GetTransform().SetPosition(position);
    return MakeSource(object, audioClip, std::move(audioMixer), std::move(onEnd));
}

OrvaneAudioSource& SoundManager::Play(platform::SceneObject& parent, const models::IdentifiedAudioClip& audioClip,
                                      std::shared_ptr<platform::AudioMixerGroup> audioMixer, EndCallback onEnd) {
    platform::SceneObject& object = parent.CreateChild(std::string(OrvaneAudioSource::kIdPrefix));
    return MakeSource(object, audioClip, std::move(audioMixer), std::move(onEnd));
}

OrvaneAudioSource& SoundManager::Play(platform::AudioSource& audioSource, platform::AudioClipPtr audioClip,
                                      SoundType type, EndCallback onEnd) {
    audioSource.SetClip(audioClip);
    auto& source = audioSource.Object().AddComponent<OrvaneAudioSource>();
    // The name is read before the clip is moved into the record below. A null clip gives an empty
    // ID.
    const std::string id = audioClip ? audioClip->Name() : std::string();
    source.Init(models::IdentifiedAudioClip(std::move(audioClip), id, type), nullptr, &audioSource, std::move(onEnd));
    return Play(source);
}

OrvaneAudioSource& SoundManager::Play(OrvaneAudioSource& orvaneAudioSource) {
    orvaneAudioSource.Object().SetName(orvaneAudioSource.ID);
    // Muting comes before playing, so a source of a muted type is not heard even at its start. An
    // unmuted type leaves the source's own mute state alone.
    if (IsMuted(orvaneAudioSource.Clip.Type)) orvaneAudioSource.Mute();
    orvaneAudioSource.Play();
    Sources& list = *ListOf(orvaneAudioSource.Clip.Type, true);
    // Resume can send a source through here again while it is still listed; the check keeps it
    // from being entered twice and then reached twice by one operation.
    if (!Contains(list, orvaneAudioSource)) list.emplace_back(orvaneAudioSource);
    return orvaneAudioSource;
}

void SoundManager::Stop(OrvaneAudioSource& orvaneAudioSource) {
    // The check has to come first, as Stop itself removes the source from the registry.
    if (!IsSourceRegistered(orvaneAudioSource)) return WarnNotRegistered();
    orvaneAudioSource.Stop();
}

void SoundManager::Pause(OrvaneAudioSource& orvaneAudioSource) {
    if (!IsSourceRegistered(orvaneAudioSource)) return WarnNotRegistered();
    orvaneAudioSource.Pause();
}

OrvaneAudioSource& SoundManager::Resume(OrvaneAudioSource& orvaneAudioSource) {
    if (!IsSourceRegistered(orvaneAudioSource)) return orvaneAudioSource;
    // Resuming a sound that plays must not start it over: only a paused or a stopped-playing one changes.
    if (orvaneAudioSource.IsPaused) {
        orvaneAudioSource.Resume();
    } else if (!orvaneAudioSource.AudioSource || !orvaneAudioSource.AudioSource->IsPlaying()) {
        // Goes through the registering Play, which applies the type's current mute flag again.
        Play(orvaneAudioSource);
    }
    return orvaneAudioSource;
}

// Works in two passes: the filter judges all live sources before the operation touches the first,
// so what one operation does cannot change which others match. An empty filter matches everything.
// The returned references are not checked again, so after a Stop they may be empty.
SoundManager::Sources SoundManager::Apply(const Filter& filter,
                                          const std::function<void(OrvaneAudioSource&)>& operation) {
    const Sources snapshot = RegisteredSources();
    Sources matching;
    for (const auto& ref : snapshot) {
        if (ref && (!filter || filter(*ref.Get()))) matching.push_back(ref);
    }
    for (const auto& ref : matching) {
        // Checked again because an earlier operation, through an end callback for example, may
        // have destroyed this source.
        if (ref) operation(*ref.Get());
    }
    return matching;
}

SoundManager::Sources SoundManager::Stop(const Filter& filter) {
    return Apply(filter, [](OrvaneAudioSource& source) { source.Stop(); });
}

SoundManager::Sources SoundManager::Pause(const Filter& filter) {
    return Apply(filter, [](OrvaneAudioSource& source) { source.Pause(); });
}

SoundManager::Sources SoundManager::Resume(const Filter& filter) {
    return Apply(filter, [](OrvaneAudioSource& source) { source.Resume(); });
}

SoundManager::Sources SoundManager::Mute(const Filter& filter) {
    return Apply(filter, [](OrvaneAudioSource& source) { source.Mute(); });
}

SoundManager::Sources SoundManager::UnMute(const Filter& filter) {
    return Apply(filter, [](OrvaneAudioSource& source) { source.UnMute(); });
}

// The flag covers sounds played later, Apply those registered now. Unmuting a type also unmutes
// sources that were muted singly or through a filter.
void SoundManager::SetMuted(SoundType type, bool muted) {
    (type == SoundType::Music ? Run().musicMuted : Run().fxMuted) = muted;
    Apply([type](OrvaneAudioSource& source) { return source.Clip.Type == type; },
          [muted](OrvaneAudioSource& source) { muted ? source.Mute() : source.UnMute(); });
}

void SoundManager::MuteMusic() {
    SetMuted(SoundType::Music, true);
}

void SoundManager::MuteFX() {
    SetMuted(SoundType::FX, true);
}

void SoundManager::MuteAll() {
    MuteFX();
    MuteMusic();
}

void SoundManager::UnMuteMusic() {
    SetMuted(SoundType::Music, false);
}

void SoundManager::UnMuteFX() {
    SetMuted(SoundType::FX, false);
}

void SoundManager::UnMuteAll() {
    UnMuteFX();
    UnMuteMusic();
}

bool SoundManager::IsFXMuted() {
    return Run().fxMuted;
}

bool SoundManager::IsMusicMuted() {
    return Run().musicMuted;
}

void SoundManager::Flush() {
    Stop(Filter{});
}

// A record without a mixer snapshot moves nothing but still becomes the active one.
void SoundManager::ChangeSnapshot(const models::IdentifiedSnapshot& snapshot, int timeDelay) {
    if (snapshot.Snapshot) snapshot.Snapshot->TransitionTo(static_cast<float>(timeDelay));
    Run().activeSnapshot = snapshot;
}

std::optional<models::IdentifiedSnapshot> SoundManager::ActiveSnapshot() {
    return Run().activeSnapshot;
}

void SoundManager::ChangeAudioOn(OrvaneAudioSource& audioSource, const models::IdentifiedAudioClip& newAudio) {
    const SoundType oldType = audioSource.Clip.Type;
    if (newAudio.Type != oldType) {
        Sources* oldList = ListOf(oldType, false);
        // Remove is finished with the old list before ListOf may add a new one and move the lists
        // in memory. An unregistered source is not added to the new list.
        if (oldList && Remove(*oldList, audioSource)) ListOf(newAudio.Type, true)->emplace_back(audioSource);
    }
    audioSource.Replace(newAudio);
}

// Searches just the list of the source's current clip type, so a source must be moved between
// lists whenever its type changes.
bool SoundManager::IsSourceRegistered(const OrvaneAudioSource& audioSource) {
    const Sources* list = ListOf(audioSource.Clip.Type, false);
    return list && Contains(*list, audioSource);
}

// Goes list by list, not by overall play time: FX a, Music b, then FX c come out as a, c, b.
// References whose source is gone are left out.
SoundManager::Sources SoundManager::RegisteredSources() {
    Sources all;
    for (const auto& [type, list] : Run().active) {
        for (const auto& ref : list) {
            if (ref) all.push_back(ref);
        }
    }
    return all;
}

bool SoundManager::Unregister(const OrvaneAudioSource& audioSource) {
    Sources* list = ListOf(audioSource.Clip.Type, false);
    if (list && Remove(*list, audioSource)) return true;
    WarnNotRegistered();
    return false;
}

}  // namespace Orvane::Services::GameTools::Sound
