#pragma once
// A scene with a sound manager component over a mixer of the groups "Music", "Fx" and "SFX" and the snapshots
// "TEST" and "MUTE", and the categories "Music" (two clips of 4 s), "Fx" ("Drum", 0.5 s), "Three" (three clips of
// 1 s), "Empty" and "Jumps" ("Jump" in one clip).

#include <memory>
#include <string>
#include <vector>

#include "devtools/sound/SoundManager.h"
#include "devtools/sound/SoundManagerComponent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/SceneObject.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtoolstest {

namespace sound = Orvane::Services::GameTools::Sound;

class SoundTest : public DevtoolsTest {
protected:
    static sound::models::IdentifiedAudioClip Clip(const std::string& id, float length, sound::SoundType type) {
        return sound::models::IdentifiedAudioClip(std::make_shared<platform::AudioClip>(id, length), id, type);
    }

    SoundTest() {
        auto& object = platform::SceneObject::Create("Sound");
        component = &object.AddComponent<sound::SoundManagerComponent>();
        for (const char* group : {"Music", "Fx", "SFX"}) component->Mixers.push_back({group, mixer->FindGroup(group)});
        for (const char* snapshot : {"TEST", "MUTE"}) {
            component->Snapshots.push_back({snapshot, mixer->FindSnapshot(snapshot)});
        }
        using sound::SoundType;
        component->AudioClips = {
            {"Music", {Clip("Theme", 4, SoundType::Music), Clip("Menu", 4, SoundType::Music)}},
            {"Fx", {Clip("Drum", 0.5f, SoundType::FX)}},
            {"Three", {Clip("A", 1, SoundType::FX), Clip("B", 1, SoundType::FX), Clip("C", 1, SoundType::FX)}},
            {"Empty", {}},
            {"Jumps", {Clip("Jump", 1, SoundType::FX)}},
        };
    }

    sound::OrvaneAudioSource& Play(const std::string& category, const std::string& id = {},
                                   const std::string& group = {}) {
        sound::OrvaneAudioSource* source = sound::SoundManagerComponent::Play(category, id, nullptr, group);
        if (!source) throw std::logic_error("nothing played from " + category);
        return *source;
    }

    std::shared_ptr<platform::AudioMixer> mixer =
        platform::AudioMixer::Create("Main", {"Music", "Fx", "SFX"}, {"Normal", "TEST", "MUTE"});
    sound::SoundManagerComponent* component = nullptr;
};

}  // namespace devtoolstest
