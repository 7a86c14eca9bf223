/*
 * Drives the sound manager from named scene events and logs what came of it. Playing stores the
 * returned source in a static reference, and stop, pause, resume and the audio change then act on
 * the stored music source, so music must have been played first. The mute and snapshot methods
 * need no source; they change the manager's state and then log it as read back.
 */
#include "devtools/samples/testSound.h"

#include <stdexcept>

#include "devtools/sound/SoundManager.h"
#include "devtools/sound/SoundManagerComponent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::GameTools::Sound::OrvaneAudioSource;
using Orvane::Services::GameTools::Sound::SoundManagerComponent;

namespace {

OrvaneAudioSource& Music() {
    // Also throws when the last attempt to play music returned null, since that result replaces
    // the stored reference.
    if (!testSound::playedMusic) throw std::logic_error("testSound: no music is playing");
    return *testSound::playedMusic.Get();
}

std::string TextOf(const OrvaneAudioSource* source) {
    // Lets the play methods log a failed attempt as "null" instead of dereferencing it.
    return source ? source->ToString() : "null";
}

// The scene has no other way to show what its mute and snapshot buttons did.
void LogMuteStates() {
    using Orvane::Services::GameTools::Sound::SoundManager;
    platform::Log::Info(std::string("MUTE STATES FX: ") + (SoundManager::IsFXMuted() ? "True" : "False") +
                        ", Music: " + (SoundManager::IsMusicMuted() ? "True" : "False"));
}

void LogSnapshot() {
    auto active = Orvane::Services::GameTools::Sound::SoundManager::ActiveSnapshot();
    // With no active snapshot the log line ends in "null".
    platform::Log::Info("ACTIVE SNAPSHOT →" + (active ? active->ID : std::string("null")));
}

}  // namespace

// Static, so a music source started through one instance can be stopped or paused through another.
platform::Ref<OrvaneAudioSource> testSound::playedMusic;
platform::Ref<OrvaneAudioSource> testSound::playedFx;

void testSound::Reflect(platform::TypeBuilder<testSound>& /*type*/) {}

testSound::testSound() {
    // Scene buttons name their methods by these strings, so a changed string must be changed in
    // the scene too.
    OnEventMethod("PlayMusic", [this] { PlayMusic(); });
    OnEventMethod("PlayFx", [this] { PlayFx(); });
    OnEventMethod("Stop", [this] { Stop(); });
    OnEventMethod("Pause", [this] { Pause(); });
    OnEventMethod("Resume", [this] { Resume(); });
    OnEventMethod("MuteAll", [this] { MuteAll(); });
    OnEventMethod("MuteMusic", [this] { MuteMusic(); });
    OnEventMethod("MuteFx", [this] { MuteFx(); });
    OnEventMethod("UnMuteAll", [this] { UnMuteAll(); });
    OnEventMethod("UnMuteMusic", [this] { UnMuteMusic(); });
    OnEventMethod("UnMuteFx", [this] { UnMuteFx(); });
    OnEventMethod("ChangeSnapshotToTest", [this] { ChangeSnapshotToTest(); });
    OnEventMethod("ChangeSnapshotToMute", [this] { ChangeSnapshotToMute(); });
    OnEventMethod("ChangeAudio", [this] { ChangeAudio(); });
}

void testSound::PlayMusic() {
    OrvaneAudioSource* source = SoundManagerComponent::Play("Music", {}, nullptr, "Music");
    // Stored before the null check, so a failed play clears the earlier reference and a later Stop
    // throws.
    playedMusic = source;
    // The callback captures nothing, so it stays valid even if this component is destroyed before
    // the sound ends.
    if (source) source->OnEnd = [](OrvaneAudioSource&) { platform::Log::Info("ONEND Music"); };
    platform::Log::Info("PLAYED SOUND Music →" + TextOf(source));
}

void testSound::PlayFx() {
    OrvaneAudioSource* source = SoundManagerComponent::Play("Fx", "Drum", nullptr, "Fx");
    playedFx = source;
    if (source) source->OnEnd = [](OrvaneAudioSource&) { platform::Log::Info("ONEND FX"); };
    platform::Log::Info("PLAYED SOUND →" + TextOf(source));
}

void testSound::Stop() {
    SoundManagerComponent::Stop(Music());
}

void testSound::Pause() {
    SoundManagerComponent::Pause(Music());
}

void testSound::Resume() {
    SoundManagerComponent::Resume(Music());
}

void testSound::MuteAll() {
    SoundManagerComponent::MuteAll();
    // Logged after the change, so the line shows the manager's new state for both FX and music,
    // not just the one touched.
    LogMuteStates();
}
void testSound::MuteMusic() {
    SoundManagerComponent::MuteMusic();
    LogMuteStates();
}
void testSound::MuteFx() {
    SoundManagerComponent::MuteFX();
    LogMuteStates();
}
void testSound::UnMuteAll() {
    SoundManagerComponent::UnMuteAll();
    LogMuteStates();
}
void testSound::UnMuteMusic() {
    SoundManagerComponent::UnMuteMusic();
    LogMuteStates();
}
void testSound::UnMuteFx() {
    SoundManagerComponent::UnMuteFX();
    LogMuteStates();
}

void testSound::ChangeSnapshotToTest() {
    SoundManagerComponent::ChangeSnapshot("TEST", 15);
    LogSnapshot();
}

void testSound::ChangeSnapshotToMute() {
    SoundManagerComponent::ChangeSnapshot("MUTE", 15);
    LogSnapshot();
}

void testSound::ChangeAudio() {
    // Acts on the source already stored, so the reference is kept and later Stop or Pause calls
    // still go to it.
    SoundManagerComponent::ChangeAudioOn(Music(), "Music");
}

SKYDASH_REGISTER_COMPONENT(testSound);
